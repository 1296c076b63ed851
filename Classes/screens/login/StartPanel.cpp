/*
 * Fills the title from its layout once, then switches between two views, the chosen server and the
 * entering bar, with m_entering remembering which one shows.
 */
#include "Classes/screens/login/StartPanel.h"

bool StartPanel::init(std::string_view server, Handler enter, Handler changeServer) {
  loadLayout("cocosui/loading_1.json");
  m_layout.onTap("dybtn_enter", std::move(enter));
  m_layout.onTap("dybtn_changeServer", std::move(changeServer));
  m_layout.setText("dylab_current_server", server);
  setEntering(false);
  return true;
}

void StartPanel::setEntering(bool entering) {
  m_entering = entering;
  m_layout.setVisible("dyimg_progress", entering);
  m_layout.setVisible("dyimg_server_discricts", !entering);
}
