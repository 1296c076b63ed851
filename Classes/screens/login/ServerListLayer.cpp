#include "Classes/screens/login/ServerListLayer.h"

#include <algorithm>

#include "Classes/device/SaveData.h"
#include "Classes/screens/login/LoginLayer.h"
#include "Classes/screens/login/ServerInfoItem.h"
#include "Classes/ui/kit/Paging.h"

using namespace engine;

namespace {

constexpr size_t kServersPerRow = 2;
constexpr size_t kRowsPerPage = 3;

const auto& servers() { return XmlServerListMap::instance()->getAllServer(); }

}  // namespace

bool ServerListLayer::init(LoginLayer* owner) {
  m_owner = owner;
  loadLayout("cocosui/dianjihuanqu.json");
  m_layout.setText("dylab_recordServer", SaveData::instance()->getValue(SaveKey::kGameServer));
  addServerList();
  return true;
}

void ServerListLayer::addServerList() {
  const size_t rowCount = (servers().size() + kServersPerRow - 1) / kServersPerRow;
  m_layout.setVisible("more_hint", rowCount > kRowsPerPage);
  fillPageByPage(m_layout.list("dylis_serverList"), rowCount, kRowsPerPage,
                 [this](size_t index) { return makeRow(index); });
}

Widget* ServerListLayer::makeRow(size_t index) {
  Panel* row = make<Panel>();
  const size_t first = index * kServersPerRow;
  for (size_t i = first; i < std::min(first + kServersPerRow, servers().size()); ++i) {
    ServerInfoItem* cell = ServerInfoItem::create(servers()[i].distId);
    cell->onChosen([this](const std::string& name) {
      m_owner->setLoginServer(name);
      m_owner->loadloading();
    });
    cell->setX(static_cast<float>(i - first) * cell->size().width);
    row->addChild(cell);
    row->setSize({m_layout.list("dylis_serverList").size().width, cell->size().height});
  }
  return row;
}
