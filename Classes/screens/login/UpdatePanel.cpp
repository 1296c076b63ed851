/*
 * The download worker leaves its percentage, text and end flag in members, and refresh() carries
 * them to the widgets on each frame.
 */
#include "Classes/screens/login/UpdatePanel.h"

#include "Classes/net/DownloadMgr.h"

bool UpdatePanel::init(PackageHandler onNewPackage) {
  m_onNewPackage = std::move(onNewPackage);
  loadLayout("cocosui/loading_0.json", TouchPriority::Window);
  everyFrame([this] { refresh(); });
  return true;
}

void UpdatePanel::onEnter() {
  DownloadMgr::instance()->toUpdateVersion(this);
  // If the update is already over by now, the panel stays hidden until refresh() closes it.
  setVisible(!m_isOver);
}

void UpdatePanel::onExit() { DownloadMgr::instance()->stopWorker(); }

void UpdatePanel::refresh() {
  if (m_isOver) return close();
  m_layout.bar("dysld_progress_updata").setPercent(m_percent);
  const AutoLock lock(m_labelLock);
  m_layout.setText("dylab_progress_updata", m_label);
}

void UpdatePanel::setUpdateLabel(const std::string& text) {
  const AutoLock lock(m_labelLock);
  m_label = text;
}

void UpdatePanel::updatePackage(const std::string& url) {
  m_isOver = true;
  m_onNewPackage(url);
}
