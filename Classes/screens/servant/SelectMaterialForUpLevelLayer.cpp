#include "Classes/screens/servant/SelectMaterialForUpLevelLayer.h"

#include <algorithm>

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/servant/FeedingRules.h"
#include "Classes/screens/servant/SelectMaterialForUpLevelWidget.h"
#include "Classes/screens/servant/ServantUpLevelUILayer.h"

namespace {

constexpr size_t kCellsAcross = 2;
constexpr size_t kLinesPerPage = 4;
constexpr engine::Size kCell{296, 116};

}  // namespace

bool SelectMaterialForUpLevelLayer::cmp(const LogicServant& a, const LogicServant& b) {
  return a.getTone() < b.getTone();
}

bool SelectMaterialForUpLevelLayer::init(ServantUpLevelUILayer& owner) {
  m_owner = &owner;
  loadLayout("cocosui/selectservantforuplevellayer.json", TouchPriority::Window);
  m_layout.onTap("dybtn_queding", [this] { apply(); });
  m_layout.onTap("dybtn_close", [this] { leave(); });
  m_layout.setText("dylab_num", 0);

  const LogicPlayer& player = *LogicPlayer::instance();
  for (int index = 0; index < LogicPlayer::getMaxServantNum(); ++index) {
    if (FeedingRules::mayBeFed(player, index, owner.getSelectedIndex())) {
      m_servants.push_back(player.getServant(index));
    }
  }
  std::ranges::stable_sort(m_servants, cmp);
  m_cells.assign(m_servants.size(), nullptr);

  m_grid.attach(m_layout.list("dylv_servant"), {kCellsAcross, kLinesPerPage, kCell},
                [this](size_t index) { toggle(index); });
  m_grid.fill(m_servants.size(), [this](size_t index) {
    auto* cell = SelectMaterialForUpLevelWidget::create(m_servants[index]);
    cell->setBgTouchEnabled(m_chosen < FeedingRules::kMostMaterials);
    m_cells[index] = cell;
    return PagedGrid::Cell{cell, &cell->getBg(), nullptr};
  });
  return true;
}

void SelectMaterialForUpLevelLayer::toggle(size_t index) {
  SelectMaterialForUpLevelWidget* cell = m_cells[index];
  const bool selected = !cell->getSelectedState();
  cell->setSelectdState(selected);
  selected ? ++m_chosen : --m_chosen;
  m_layout.setText("dylab_num", m_chosen);
  const bool full = m_chosen >= FeedingRules::kMostMaterials;
  for (SelectMaterialForUpLevelWidget* each : m_cells) {
    if (each) each->setBgTouchEnabled(!full || each->getSelectedState());
  }
}

void SelectMaterialForUpLevelLayer::apply() {
  std::vector<int> chosen;
  for (const SelectMaterialForUpLevelWidget* cell : m_cells) {
    if (cell && cell->getSelectedState()) chosen.push_back(cell->getPacketIndex());
  }
  m_owner->showSelectedMaterial(std::move(chosen));
  leave();
}

void SelectMaterialForUpLevelLayer::leave() {
  m_owner->setOpenSonLayer(false);
  close();
}
