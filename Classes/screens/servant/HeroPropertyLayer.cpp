/*
 * Runs the attribute screen: a grid of the player's servants by job, with details of the chosen
 * one and ways to level, advance or sell it. `m_entries` is the filtered roster and `m_selection`
 * an index into it; `selected` turns them into a servant or null, and the actions ask it before
 * they start. Levelling and advancing open as child screens over the hidden layout. Closing one,
 * like the answer to a sale, goes through `initUI`, which reads the roster afresh.
 */
#include "Classes/screens/servant/HeroPropertyLayer.h"

#include <algorithm>
#include <iterator>

#include "Classes/modules/TrainModule.h"
#include "Classes/screens/servant/HeroUpLvLayer.h"
#include "Classes/screens/servant/HeroUpgradeLayer.h"
#include "Classes/screens/servant/JobTabs.h"
#include "Classes/screens/servant/ScreenLink.h"
#include "Classes/screens/servant/StatRows.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/HeadPortrait.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/tables/SocialTables.h"

using namespace engine;

namespace {

constexpr std::string_view kLayoutFile = "cocosui/yinglingxinxi.json";
constexpr size_t kRowsPerPage = 3;
/// The list is four heads wide.
constexpr size_t kFirstPageHeads = kRowsPerPage * 4;
constexpr Size kCellSize{108, 130};
/// What the hall's numbers are written with.
constexpr std::string_view kNumberLetters = "0123456789+-/";

constexpr int kJobCount = 7;
constexpr int kCorpsRowsPerJob = 10;

constexpr ScreenLink kLinks[] = {{"dyimg_refresh", Screens::growWash},
                                 {"dyimg_skill", Screens::skillUpgrade},
                                 {"dyimg_allhero", Screens::handbook},
                                 {"dybtn_all02", Screens::handbook}};

const LogicPlayer& player() { return *LogicPlayer::instance(); }

// The id is read as a signed 32-bit number, in which -1 stands for no corps.
bool isInCorps() { return static_cast<int32_t>(player().CorpsId) != -1; }

/// The table's value, not the servant's own; only life has the corps' bonus.
int baseValue(const LogicServant& servant, const ServantStat& stat) {
  const int base = ServantLook::heroOf(servant.getId()).*stat.base;
  // Comparing the member pointer picks out the row for life; the other rows return here with the
  // table's value.
  if (stat.base != &HeroElement::HP2 || !isInCorps()) return base;
  // Dividing by 100.0 keeps the fraction, where a whole-number division would turn 25 percent into
  // 0. A base of 200 with 25 percent gives 250.
  return saturated(base * (1 + HeroPropertyLayer::getServantJobAdd(servant.getJob()) / 100.0));
}

}  // namespace

Preload::Held HeroPropertyLayer::loadAhead() {
  // The handles are gathered in one shared vector, so the single handle returned keeps them all.
  auto held = std::make_shared<std::vector<Preload::Held>>();
  held->push_back(Preload::layout(kLayoutFile));
  held->push_back(Preload::layout(ServantHead::kLayoutFile));
  Preload::layoutLetters(kLayoutFile, kNumberLetters);
  const auto servants = Roster::list({.job = Roster::kAllJobs});
  // Covers at most the first twelve heads: 5 servants load 5, and 40 load 12.
  for (size_t index = 0; index < std::min(servants.size(), kFirstPageHeads); ++index) {
    std::ranges::move(HeadPortrait::loadAhead(servants[index].servant), std::back_inserter(*held));
  }
  // The screen opens on the first servant of all jobs, so that one's panel is loaded as well.
  if (!servants.empty()) {
    std::ranges::move(HeroPanel::loadAhead(servants.front().servant.getServant()),
                      std::back_inserter(*held));
  }
  return held;
}

bool HeroPropertyLayer::init() {
  loadLayout(kLayoutFile);
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  m_layout.onTap("dyimg_update", [this] { openLevelUp(); });
  m_layout.onTap("dyimg_advanced", [this] { openAdvance(); });
  m_layout.onTap("dyimg_discard", [this] { offerSale(); });
  m_layout.onTap("dybtn_cancel", [this] { closeSale(); });
  m_layout.onTap("dybtn_confirm", [this] { sell(); });
  // `kLinks` has static storage, so the captured reference stays valid after the loop.
  for (const ScreenLink& link : kLinks) m_layout.onTap(link.widget, [&link] { link.follow(); });

  m_heroPanel.attach(m_layout);
  m_jobTabs.attach(m_layout, kJobTabs, [this](int job) { listJob(job); });
  ListView& list = m_layout.list("dylv_herolist");
  m_grid.attach(list, {PagedGrid::columnsOf(list), kRowsPerPage, kCellSize},
                [this](size_t index) { setSelectIndex(index); });

  closeSale();
  initUI();
  isSetVisible();
  return true;
}

// Puts the screen back to all jobs with the first servant chosen, whatever was filtered or
// selected before.
void HeroPropertyLayer::initUI() {
  m_layout.setVisible("dyimg_redpt", BookFeeding::hasAnyBook(player()));
  m_jobTabs.select(Roster::kAllJobs);
  addHeros(Roster::kAllJobs);
  // Set after the list of all jobs is read and not in `listJob`, so the number stays that of the
  // whole roster while a filter is on.
  m_layout.setText("dylab_heronum", m_entries.size());
  setSelectIndex(0);
}

void HeroPropertyLayer::listJob(int job) {
  if (job == Roster::kAllJobs) return initUI();
  addHeros(job);
  showSelected();
}

// The entries are replaced before the grid is filled, because the cell factory looks them up by
// index. The selection goes back to 0, as the old index may lie beyond a shorter list.
void HeroPropertyLayer::addHeros(int job) {
  m_entries = Roster::list({.job = job});
  m_selection = 0;
  m_grid.fill(m_entries.size(),
              [this](size_t index) { return HeadPortrait::create(m_entries[index])->asCell(); });
}

void HeroPropertyLayer::setSelectIndex(size_t index) {
  m_selection = index;
  m_grid.select(index);
  showSelected();
}

// Null for an empty list and for a servant that the panel cannot show. The pointer leads into
// `m_entries`, so it must not be kept across `addHeros`, which replaces them.
const servantInfo* HeroPropertyLayer::selected() const {
  if (m_selection >= m_entries.size()) return nullptr;
  const servantInfo& entry = m_entries[m_selection];
  return HeroPanel::canShow(entry.servant.getServant()) ? &entry : nullptr;
}

void HeroPropertyLayer::showSelected() {
  if (const servantInfo* entry = selected()) {
    m_heroPanel.show(entry->servant.getServant());
    upDateHeroInfo(entry->servant);
  } else {
    m_heroPanel.clear();
    clearHeroInfo();
  }
}

void HeroPropertyLayer::upDateHeroInfo(const LogicServant& servant) {
  const auto record = servant.getServant();
  for (const StatRow& row : kStatRows) {
    m_layout.setText(row.valueLabel(), baseValue(servant, row.stat));
    Label& growth = m_layout.label(row.growthLabel("", "grow"));
    // The sign is part of the text: a growth of 12 reads +12.
    growth.setText('+' + std::to_string(record.*row.stat.growth));
    ServantLook::colorByGrowthTone(growth, record.*row.stat.growthTone);
  }
}

void HeroPropertyLayer::clearHeroInfo() {
  for (const StatRow& row : kStatRows) {
    m_layout.setText(row.valueLabel(), "");
    m_layout.setText(row.growthLabel("", "grow"), "");
  }
  m_layout.setVisible("dylab_tip1", true);
  for (const auto* name : {"dylab_tip2", "dylab_result1", "dylab_result2"}) {
    m_layout.setVisible(name, false);
  }
}

int HeroPropertyLayer::getServantJobAdd(int job) {
  // Jobs count from 1 but the corps' skills from 0, so this range must hold before `job - 1` is
  // used as an index.
  if (job < 1 || job > kJobCount) return 1;
  const int level = player().getCorpsSkills(job - 1).Level;
  // Each job has a block of ten rows in the table, and the level is the place in it: job 2 at
  // level 3 reads row 13.
  const int row = wrappingSum(level, kCorpsRowsPerJob * (job - 1));
  return CorpsTable::instance()->getCorpsElement(row).EFFECT;
}

void HeroPropertyLayer::openLevelUp() {
  if (!selected()) return;
  // On return from levelling, `isSetVisible` runs again after the rebuild, in the same order as in
  // `init`.
  const auto onClosed = [this] {
    uncover();
    isSetVisible();
  };
  coverWith(HeroUpLvLayer::create(selected()->servant.getPackIndex(), {this, onClosed}));
}

void HeroPropertyLayer::openAdvance() {
  if (!selected()) return;
  coverWith(HeroUpgradeLayer::create(selected()->servant.getPackIndex(),
                                     {this, &HeroPropertyLayer::uncover}));
}

// The layout is hidden and not removed, so its widgets and the grid are still there for `uncover`.
void HeroPropertyLayer::coverWith(Node* screen) {
  m_layout.root().setVisible(false);
  addChild(screen);
}

void HeroPropertyLayer::uncover() {
  m_layout.root().setVisible(true);
  initUI();
}

void HeroPropertyLayer::offerSale() {
  const servantInfo* entry = selected();
  if (!entry) return;
  // A servant in battle is refused before the sale panel opens, so `sell` is not offered for it.
  if (entry->inBattle) return GameMainScene::showTips(uiText("wu_fa_fan_mai"));

  const int tone = entry->servant.getTone();
  m_layout.setText("dylab_price", HeroPriceTable::instance()->getHeroPriceElement(tone).price);
  m_layout.get("dypan_icon").addChild(HeadPortrait::create(entry->servant));
  m_layout.setVisible("dypan_sale", true);
}

void HeroPropertyLayer::closeSale() {
  m_layout.setVisible("dypan_sale", false);
  // The head added by `offerSale` is taken out here, or the next offer would put a second one on
  // top of it.
  m_layout.get("dypan_icon").removeAllChildren();
}

void HeroPropertyLayer::sell() {
  closeSale();
  if (!selected()) return;
  // The index is copied because `initUI` replaces the entries before the answer is judged.
  const int packIndex = selected()->servant.getPackIndex();
  whenAnswered(TrainModule::instance()->swallowHeroServent({&packIndex, 1}), [this, packIndex] {
    initUI();
    // Success is read from the pack and not from the reply: the tip appears if the entry no longer
    // holds a servant. The list is rebuilt either way.
    const bool sold = !Roster::isServant(player().getServantPack(packIndex).IdType);
    if (sold) GameMainScene::showTips(uiText("fan_mai_wan_cheng"));
  });
}
