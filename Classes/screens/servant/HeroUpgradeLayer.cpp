/*
 * Shows one servant beside a grid of heads and sends the request that advances it. refresh()
 * rebuilds the grid and ends in showServant(), which a tap on another head reaches through
 * setSelectIndex() without a rebuild. m_servantIndex is a pack index while the grid counts
 * positions in m_entries, so code that crosses between them has to translate. Each showing starts
 * with no twin; pickTwin() sets one, and advance() sends both indices.
 */
#include "Classes/screens/servant/HeroUpgradeLayer.h"

#include <algorithm>

#include "Classes/modules/TrainModule.h"
#include "Classes/screens/servant/AdvanceRules.h"
#include "Classes/screens/servant/BookFeeding.h"
#include "Classes/screens/servant/GrowthEffect.h"
#include "Classes/screens/servant/HeroMaterialLayer.h"
#include "Classes/screens/servant/HeroUpgradeItem.h"
#include "Classes/screens/servant/ScreenLink.h"
#include "Classes/screens/servant/StatRows.h"
#include "Classes/ui/boxes/BusyOverlay.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/guide/GuideFinger.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/lookups/FightTableUtil.h"
#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/servant/ServantUtil.h"

using namespace engine;

namespace {

constexpr size_t kHeadsPerPage = 8;
constexpr int kFingerZ = 5;
constexpr std::string_view kEmptySlot = "cocosui/dz_zhuangbeikuang.png";
constexpr Color kMet{54, 244, 45};
constexpr Color kUnmet{255, 0, 4};

/// The labels of "3 / 10".
struct Requirement {
  std::string_view present;
  std::string_view separator;
  std::string_view needed;
};

struct MaterialWidgets {
  std::string_view icon;
  Requirement count;
};

constexpr Requirement kLevel{"dylab_herolv1", "dylab_sp", "dylab_needlv"};
constexpr MaterialWidgets kMaterials[] = {
    {"dyimg_material1", {"dylab_curmaterial1", "dylab_separat1", "dylab_needmaterial1"}},
    {"dyimg_material2", {"dylab_curmaterial2", "dylab_separat2", "dylab_needmaterial2"}},
    {"dyimg_material3", {"dylab_curmaterial3", "dylab_separat3", "dylab_needmaterial3"}},
    {"dyimg_material4", {"dylab_curmaterial4", "dylab_separat4", "dylab_needmaterial4"}}};

const LogicPlayer& player() { return *LogicPlayer::instance(); }

// Reaching the need exactly counts as met: 10 / 10 turns all three labels green, 9 / 10 turns them
// red.
void showRequirement(const Layout& layout, const Requirement& labels, int present, int needed) {
  layout.setText(labels.present, present);
  layout.setText(labels.needed, needed);
  for (const auto name : {labels.present, labels.separator, labels.needed}) {
    layout.label(name).setColor(present < needed ? kUnmet : kMet);
  }
}

}  // namespace

bool HeroUpgradeLayer::init(int servantIndex, CallbackListener onClosed) {
  m_servantIndex = servantIndex;
  loadLayout("cocosui/yinglingjinjie.json");
  // The listener is told while the layer is still open, as close() comes last.
  m_layout.onTap("dybtn_close", [this, onClosed = std::move(onClosed)] {
    onClosed.doNotify(this);
    close();
  });
  m_layout.onTap("dybtn_advanced", [this] { advance(); });
  m_layout.onTap("dyimg_herosel", [this] { pickTwin(); });
  // With no twin chosen setTwin() hides this picture, yet a tap on it is what opens the choice, so
  // it has to take touches while hidden.
  m_layout.get("dyimg_herosel").setTouchableWhileHidden(true);
  // Each handler keeps its own copy of the index; a reference to the loop counter would dangle
  // after init().
  for (size_t material = 0; material < std::size(kMaterials); ++material) {
    m_layout.onTap(kMaterials[material].icon, [this, material] { showSourcesOf(material); });
  }
  for (const ScreenLink& tab : kDevelopmentTabs) {
    m_layout.onTap(tab.widget, [&tab] { tab.follow(); });
  }
  m_layout.setVisible("dyimg_redpt", BookFeeding::hasAnyBook(player()));

  m_heroPanel.attach(m_layout);
  m_heroPanel.addGlow();
  m_grid.attach(m_layout.list("dylv_herolistview"), {1, kHeadsPerPage, HeroUpgradeItem::kSize},
                [this](size_t index) { setSelectIndex(m_entries[index].servant.getPackIndex()); });
  m_busy = BusyOverlay::createOn(m_layout.root());
  m_effect = GrowthEffect::create();
  addChild(m_effect);
  refresh();
  return true;
}

// Hands out a copy whose Atk is overwritten with the fight power, which showServant() prints. The
// player's own record keeps its Atk.
HeroUpgradeLayer::Servant HeroUpgradeLayer::servant() const {
  Servant copy = player().getServantPack(m_servantIndex);
  copy.Atk = FightTableUtil::getFightPower(copy);
  return copy;
}

void HeroUpgradeLayer::refresh() {
  m_entries = Roster::list({.order = Roster::inPackOrder});
  m_grid.fill(m_entries.size(),
              [this](size_t index) { return HeroUpgradeItem::create(m_entries[index])->asCell(); });
  // The selection is kept as a pack index, so its place in the new list has to be searched for:
  // with pack indices 0, 2, 5 listed and servant 5 current, the grid selects position 2.
  const auto current = std::ranges::find(m_entries, m_servantIndex, [](const servantInfo& entry) {
    return entry.servant.getPackIndex();
  });
  const auto index = static_cast<size_t>(current - m_entries.begin());
  m_grid.select(index);
  m_grid.reveal(index);
  showServant();
}

void HeroUpgradeLayer::setSelectIndex(int packIndex) {
  // A tap on the head already shown changes nothing, so a twin chosen for it survives.
  if (packIndex == m_servantIndex) return;
  m_servantIndex = packIndex;
  showServant();
}

void HeroUpgradeLayer::showServant() {
  const Servant shown = servant();
  const bool known = HeroPanel::canShow(shown);
  m_heroPanel.show(shown);
  // A twin has to match the type and grade of the servant it was chosen for, so it is dropped on
  // every showing, even of the same servant after an advance.
  setTwin(Roster::kNobody, kEmptySlot);
  showFinger(known);
  if (!known) return clearGradePanel();
  m_layout.setText("dylab_fightability", shown.Atk);
  showRequirements(shown);
  showGrowthRates(shown);
}

// Level and items both follow from the present grade, Tone. The position of a material decides
// which row of kMaterials shows it, and showSourcesOf() relies on the same order.
void HeroUpgradeLayer::showRequirements(const Servant& servant) {
  const HeroLevelElement& grade = HeroLevelTable::instance()->getHeroLevelElement(servant.Tone);
  showRequirement(m_layout, kLevel, servant.Level, grade.Level);
  const auto materials = advanceMaterials(servant.Tone);
  for (size_t index = 0; index < materials.size(); ++index) {
    const auto [itemId, needed] = materials[index];
    m_layout.setImage(kMaterials[index].icon, Goods::iconOf(itemId));
    showRequirement(m_layout, kMaterials[index].count,
                    ServantUtil::getPlayerItemCount(player().ItemPack, itemId), needed);
  }
}

void HeroUpgradeLayer::showGrowthRates(const Servant& servant) {
  const int nextGrade = StatPreview::nextGrade(servant.Tone);
  for (const StatRow& row : kStatRows) {
    m_layout.setText(row.growthLabel("", "growth"),
                     StatPreview::growthRateText(row.stat, servant.IdType, servant.Tone));
    m_layout.setText(row.growthLabel("new", ""),
                     StatPreview::growthRateText(row.stat, servant.IdType, nextGrade));
  }
}

// The separators keep their text, as showRequirement() only recolours them and would not write
// them again.
void HeroUpgradeLayer::clearGradePanel() {
  for (const auto name : {std::string_view("dylab_fightability"), kLevel.present, kLevel.needed}) {
    m_layout.setText(name, "");
  }
  for (const auto& [icon, count] : kMaterials) {
    m_layout.setImage(icon, "");
    m_layout.setText(count.present, "");
    m_layout.setText(count.needed, "");
  }
  for (const StatRow& row : kStatRows) {
    m_layout.setText(row.growthLabel("", "growth"), "");
    m_layout.setText(row.growthLabel("new", ""), "");
  }
}

void HeroUpgradeLayer::showFinger(bool show) {
  Widget& spot = m_layout.get("dyimg_finger");
  show ? GuideFinger::pointAt(spot, {}, kFingerZ) : GuideFinger::removeFrom(spot);
}

// Candidates come from the list of the last refresh(). The choice returns through setTwin(), which
// stores the index and shows the head together, so the picture matches what advance() sends.
void HeroUpgradeLayer::pickTwin() {
  if (!HeroPanel::canShow(servant())) return;
  showFinger(false);
  addChild(HeroMaterialLayer::create(
      twinsOf(player().getServant(m_servantIndex), m_entries),
      [this](const LogicServant& twin) { setTwin(twin.getPackIndex(), twin.getHeadShow()); }));
}

void HeroUpgradeLayer::setTwin(int packIndex, std::string_view picture) {
  m_twinIndex = packIndex;
  m_layout.setImage("dyimg_herosel", picture);
  m_layout.setVisible("dyimg_herosel", packIndex != Roster::kNobody);
}

// Materials are looked up at the tap, so the item fits the servant and grade shown now.
void HeroUpgradeLayer::showSourcesOf(size_t material) {
  if (!HeroPanel::canShow(servant())) return;
  showFinger(false);
  addChild(Screens::materialSources(advanceMaterials(servant().Tone)[material].itemId));
}

void HeroUpgradeLayer::advance() {
  if (!HeroPanel::canShow(servant())) return;
  // Refusals are settled before the overlay goes up, so a refused tap only shows a tip. The twin
  // may still be kNobody here and is passed to the check as it is.
  if (const auto refusal = refusalToAdvance(player(), m_servantIndex, m_twinIndex)) {
    return addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText(*refusal)));
  }
  m_busy->setEnabled(true);
  const uint16_t request = TrainModule::instance()->upgradeHero(m_servantIndex, m_twinIndex);
  // The old grade is captured with the callback, since servant() reads the new state by the time
  // it runs. A rise from 3 to 4 plays the effect; a grade still at 3 only refreshes the screen.
  whenAnswered(request, [this, toneBefore = servant().Tone] {
    m_busy->setEnabled(false);
    refresh();
    if (servant().Tone > toneBefore) m_effect->playAdvance();
  });
}
