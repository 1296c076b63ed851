#include "Classes/screens/servant/SelectServantUpLevelLayer.h"

#include <algorithm>

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/servant/ServantUpLevelUILayer.h"
#include "Classes/ui/servant/HeroServantWidget.h"
#include "Classes/ui/servant/Roster.h"

namespace {

constexpr size_t kCardsAcross = 2;
constexpr size_t kLinesPerPage = 4;
constexpr engine::Size kCardCell{296, 116};

}  // namespace

bool SelectServantUpLevelLayer::cmp(const LogicServant& a, const LogicServant& b) {
  if (a.getTone() != b.getTone()) return a.getTone() > b.getTone();
  return a.getLevel() > b.getLevel();
}

/// Every servant the player owns, in the order `cmp` gives; ties stay in pack order.
std::vector<LogicServant> ownedServants(bool (*order)(const LogicServant&, const LogicServant&)) {
  const LogicPlayer& player = *LogicPlayer::instance();
  std::vector<LogicServant> servants;
  for (int index = 0; index < LogicPlayer::getMaxServantNum(); ++index) {
    if (Roster::isServant(player.getServantPack(index).IdType)) {
      servants.push_back(player.getServant(index));
    }
  }
  std::ranges::stable_sort(servants, order);
  return servants;
}

bool SelectServantUpLevelLayer::init(ServantUpLevelUILayer& owner) {
  m_owner = &owner;
  loadLayout("cocosui/selectservantuplevel.json", TouchPriority::Window);
  m_layout.onTap("dybtn_queding", [this] { leave(true); });
  m_layout.onTap("dybtn_close", [this] { leave(false); });
  m_servants = ownedServants(cmp);
  m_grid.attach(
      m_layout.list("dylv_selectservant"), {kCardsAcross, kLinesPerPage, kCardCell},
      [this](size_t index) { m_owner->setSelectedIndex(m_servants[index].getPackIndex()); });
  m_grid.fill(m_servants.size(), [this](size_t index) {
    HeroServantWidget* card = HeroServantWidget::create(m_servants[index]);
    card->setSelctedState(false);
    return PagedGrid::Cell{card, &card->layout().get("dyimg_bg"),
                           &card->layout().get("dyimg_selected")};
  });
  return true;
}

void SelectServantUpLevelLayer::leave(bool keep) {
  if (!keep) m_owner->setSelectedIndex(-1);
  m_owner->setOpenSonLayer(false);
  close();
}
