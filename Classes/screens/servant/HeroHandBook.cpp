/*
 * Lists servant types as picture cells and sends the call for the chosen one. Rows wait in
 * `m_pending` and become cells a few at a time, so `m_cells` holds just what has been built, and
 * `m_current` is an index into it. A call is checked against relics and coins, sent through
 * `TrainModule`, and judged by comparing the roster's entries from before and after. If a servant
 * arrived, a popup card shows it.
 */
#include "Classes/screens/servant/HeroHandBook.h"

#include <algorithm>

#include "Classes/modules/TrainModule.h"
#include "Classes/screens/servant/HeroPropertyLayer.h"
#include "Classes/screens/servant/HeroUpLvLayer.h"
#include "Classes/screens/servant/JobTabs.h"
#include "Classes/screens/servant/ScreenLink.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/HeroInfoWidget.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/servant/ServantUtil.h"

using namespace engine;

namespace {

constexpr size_t kTypesPerRow = 8;
constexpr size_t kRowsPerPull = 3;
constexpr Size kCellSize{108, 108};
constexpr int kCellZ = 100;
constexpr int kTipZ = 1000;
constexpr int kPopupZ = 2000;
constexpr int kDescriptionZ = 5;
constexpr Color kShort{255, 0, 4};
constexpr Color kEnough{54, 244, 45};

LogicPlayer& player() { return *LogicPlayer::instance(); }

const HolyrelicElement& relicOf(int heroId) {
  return HolyrelicTable::instance()->getHolyrelicElement(heroId);
}

// A type without a valid relic row counts as owning none, so `compareMethod` sorts it level with
// types whose relics have run out.
int relicsOwned(const HolyrelicElement& relic) {
  return relic.valid ? ServantUtil::getPlayerItemCount(player().ItemPack, relic.HOLYRELICID) : 0;
}

size_t ownedServants() { return Roster::list().size(); }

}  // namespace

bool HeroHandBook::compareMethod(const HeroElement& a, const HeroElement& b) {
  return relicsOwned(relicOf(a.ID)) > relicsOwned(relicOf(b.ID));
}

bool HeroHandBook::cmp(const LogicServant& a, const LogicServant& b) {
  return Roster::strongestFirst(a, b);
}

bool HeroHandBook::isEntered(int packIndex) { return HeroUpLvLayer::isEntered(packIndex); }

int HeroHandBook::getServantJobAdd(int job) { return HeroPropertyLayer::getServantJobAdd(job); }

bool HeroHandBook::init() {
  loadLayout("cocosui/yinglingzh.json");
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  linkDevelopmentTabs(m_layout, {"dyimg_skill", "dyimg_property", "dyimg_refresh"});
  for (const TabBar::Tab& tab : kJobTabs) {
    m_layout.onTap(tab.widget, [this, job = tab.value] { filterJob(job); });
  }
  onPaidTap(m_layout, "dybtn_zh", [this] { return call(); });
  m_layout.list("dylv_herolist").onScroll([this](ScrollEvent event) {
    if (event == ScrollEvent::BounceBottom) addPictures();
  });
  initUI();
  return true;
}

void HeroHandBook::initUI() {
  m_layout.setText("dylab_heronum", ownedServants());
  clearGrid();
  m_heroes = HeroTable::instance()->getAllHeroElement();
  queueRows(m_heroes);
  // The filters list by relics; the view of all keeps the table's order.
  std::ranges::stable_sort(m_heroes, compareMethod);
  addPictures();
}

// The view of all is rebuilt from the table. Any other job filters `m_heroes`, which `initUI` has
// sorted, so the relic order within a filter dates from the last `initUI` and does not follow
// relics spent since.
void HeroHandBook::filterJob(int job) {
  if (job == Roster::kAllJobs) return initUI();
  clearGrid();
  std::vector<HeroElement> heroes;
  for (const HeroElement& hero : m_heroes) {
    if (ModelTable::instance()->getModelElement(hero.MODEL).JOB == job) heroes.push_back(hero);
  }
  queueRows(heroes);
  addPictures();
  // What the call would act on is shown as chosen.
  if (!m_cells.empty()) {
    // `updateSelImg` takes the mark off the previous cell but never sets one on the new cell, so
    // the mark is set here.
    m_cells[0]->setImageSelected(true);
    updateSelImg(0);
  }
}

// Twenty types become rows of 8, 8 and 4; the minimum keeps the last row from reading past the
// end.
void HeroHandBook::queueRows(const std::vector<HeroElement>& heroes) {
  for (size_t first = 0; first < heroes.size(); first += kTypesPerRow) {
    const auto end =
        heroes.begin() + static_cast<std::ptrdiff_t>(std::min(first + kTypesPerRow, heroes.size()));
    m_pending.emplace_back(heroes.begin() + static_cast<std::ptrdiff_t>(first), end);
  }
}

// The cells are raw pointers to items that sit in the list's rows, so both are emptied together.
// Rows still waiting are dropped too, or the next scroll would append types of the former filter.
void HeroHandBook::clearGrid() {
  m_layout.list("dylv_herolist").clear();
  m_cells.clear();
  m_pending.clear();
  m_current = m_previous = -1;
  // With nothing chosen there is no relic, count or price to show.
  m_layout.setVisible("dypan_relic", false);
}

// Builds at most three rows, 24 cells, from the front of the queue, and does nothing once the
// queue is empty.
void HeroHandBook::addPictures() {
  ListView& list = m_layout.list("dylv_herolist");
  for (size_t added = 0; added < kRowsPerPull && !m_pending.empty(); ++added) {
    Panel* row = Panel::create({list.size().width, kCellSize.height});
    for (size_t place = 0; place < m_pending.front().size(); ++place) {
      Panel* cell = Panel::create(kCellSize);
      HeroPicItem* item = HeroPicItem::create();
      item->setHeroElement(m_pending.front()[place]);
      item->initHeroImage();
      // The index is the count of cells before this one is pushed, so it must be set before the
      // `push_back`. It runs on across rows and pulls: the first cell of the second row gets 8.
      item->setIndexInList(static_cast<int>(m_cells.size()));
      item->setHeroHandBook(this);
      item->setPosition(kCellSize.center());
      cell->addChild(item);
      cell->setPosition({static_cast<float>(place) * kCellSize.width, 0});
      row->addChild(cell, kCellZ);
      m_cells.push_back(item);
    }
    list.append(row);
    m_pending.pop_front();
  }
}

// Null while nothing is chosen, which is how -1 and an index beyond the built cells both read.
// Callers must test for it.
const HeroElement* HeroHandBook::current() const {
  if (m_current < 0 || m_current >= std::ssize(m_cells)) return nullptr;
  return &ServantLook::heroOf(m_cells[m_current]->getHeroID());
}

void HeroHandBook::updateSelImg(int listIndex) {
  // When the same index is passed again, previous and current are equal and the cell keeps its
  // mark. That lets other methods call this with `m_current` just to refresh the counts after
  // relics or coins have changed.
  m_previous = std::exchange(m_current, listIndex);
  if (m_previous != m_current && m_previous >= 0 && m_previous < std::ssize(m_cells)) {
    m_cells[m_previous]->setImageSelected(false);
  }
  const HeroElement* hero = current();
  const HolyrelicElement& relic = relicOf(hero ? hero->ID : -1);
  m_layout.setVisible("dypan_relic", relic.valid);
  if (!relic.valid) return;
  Goods::showIcon(m_layout.image("dyimg_material_icon"), relic.HOLYRELICID);
  const int owned = relicsOwned(relic);
  m_layout.setText("dylab_coincost", relic.GOLD);
  // The first shows what the player has, the second what the call takes.
  m_layout.setText("dylab_needmaterialnum", owned);
  m_layout.setText("dylab_materialnum", relic.NUM);
  for (const auto* label : {"dylab_needmaterialnum", "dylab_materialnum"}) {
    m_layout.label(label).setColor(owned < relic.NUM ? kShort : kEnough);
  }
}

int HeroHandBook::call() {
  const HeroElement* hero = current();
  if (!hero) return 0;
  const HolyrelicElement& relic = relicOf(hero->ID);
  if (!relic.valid) return 0;
  // Each refusal shows a tip and returns 0, the value for nothing sent. Relics are tested before
  // coins, so a player short of both is told about the relics.
  const auto refuse = [this](std::string_view key) {
    addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText(key),
                                   CallbackListener(this, [this] { notifySure(); })),
             kTipZ);
    return 0;
  };
  if (relicsOwned(relic) < relic.NUM) return refuse("suo_xu_cai_liao_bu_zu");
  if (player().MoneyCoin < relic.GOLD) return refuse("suo_xv_jin_bi_bu_zu");
  updateSelImg(m_current);
  // The id is copied because the player may choose another cell before the answer comes.
  const int heroId = hero->ID;
  // This must be taken before the request goes out; `answerCall` finds the new servant by the
  // entries that were not filled here.
  const std::vector<bool> before = Roster::entriesHolding();
  const int sent = TrainModule::instance()->callHeroBack(heroId);
  whenAnswered(sent, [this, heroId, before](Answer answer) { answerCall(heroId, before, answer); });
  return sent;
}

void HeroHandBook::answerCall(int heroId, const std::vector<bool>& before, Answer answer) {
  m_layout.setText("dylab_heronum", ownedServants());
  updateSelImg(m_current);
  const std::vector<int> filled = Roster::entriesFilledSince(before);
  // No newly filled entry means that no servant came, so the numbers are refreshed but no card is
  // shown.
  if (filled.empty()) return;
  // Without the reply, the pack says where the servant came.
  const int packIndex =
      answer == Answer::ReplyLost ? filled.front() : TrainModule::instance()->getHeroIndex();
  const auto called = player().getServantPack(packIndex);
  // If the entry found holds another type than the one called, the card shows an initial servant
  // of the called type instead.
  heroShow(called.IdType == heroId ? called : ServantUtil::getInitServant(heroId, 0));
}

void HeroHandBook::heroShow(const PBPlayerServantCoreWraper& servant) {
  m_popup = addLayout("cocosui/tjzh.json", TouchPriority::Window, kPopupZ);
  m_popup.root().setTouchable(true);
  m_card.attach(m_popup);
  m_card.show(servant);
  m_popup.onTap("dybtn_summon_close", [this] {
    // The parent is removed, not just the root, so that the node holding the popup's layout goes
    // with it.
    m_popup.root().parent()->removeFromParent();
    updateSelImg(m_current);
  });
}

void HeroHandBook::showRelicSources() {
  if (const HeroElement* hero = current()) {
    addChild(Screens::materialSources(relicOf(hero->ID).HOLYRELICID));
  }
}

void HeroHandBook::showDescription() {
  if (const HeroElement* hero = current()) {
    m_layout.root().addChild(HeroInfoWidget::create(hero->TEXT), kDescriptionZ);
  }
}
