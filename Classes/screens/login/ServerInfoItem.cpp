#include "Classes/screens/login/ServerInfoItem.h"

#include "Classes/net/XmlServerListMap.h"
#include "cscommon/base/ValueOpt.h"

bool ServerInfoItem::init(int distId) {
  m_layout = Layout::load("cocosui/dianjihuanqu_0.json");
  addChild(&m_layout.root());
  setSize(m_layout.root().size());
  for (const auto& server : XmlServerListMap::instance()->getAllServer()) {
    if (server.distId != distId) continue;
    m_serverName = server.name;
    m_layout.setText("dylab_serverName", ValueOpt::convert<std::string>(server.name));
    m_layout.setText("server_number", distId);
  }
  return true;
}

void ServerInfoItem::onChosen(std::function<void(const std::string&)> handler) {
  m_layout.onTap("dyimg_bk", [this, handler = std::move(handler)] { handler(m_serverName); });
}
