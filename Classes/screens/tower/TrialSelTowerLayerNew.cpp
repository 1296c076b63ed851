/*
 * Builds the scrolling list of trial towers and moves the player between it and the tile map of a
 * tower. A tower is known throughout by its position in the display table, which also finds its
 * progress in LogicPlayer and its row here. A tap on a row's button reads that index back from the
 * button and goes to enterTower, or to the inherited reset. Entering replaces the list with the
 * map, and the map's callbacks later build a fresh list, so only the static s_lastTower survives
 * the trip and tells the new list where to scroll.
 */
#include "Classes/screens/tower/TrialSelTowerLayerNew.h"

#include "Classes/modules/TrialTowerModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/tilemap/TmxMapLayer.h"
#include "Classes/screens/tower/TowerRules.h"
#include "Classes/screens/tower/TrialTowerItemDetail.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/base/SysRandom.h"
#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/lookups/TowerMasks.h"

namespace {

/// The map of the tower's current level, or the default row.
const CellMapElement& levelMapOf(int tower) {
  const auto& towers = CellMapTableUtil::instance()->getAllTrialMapInfo();
  const int level = LogicPlayer::instance()->getTrialTower(tower).Level;
  // The sign is tested before the cast, since a negative index would turn into a huge size_t.
  // Levels count from zero: a tower with 3 maps has levels 0 to 2, and Level 3 gets the default
  // row.
  if (tower < 0 || static_cast<size_t>(tower) >= towers.size()) return CellMapTable::defaultRow();
  const auto& levels = towers[tower];
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) return CellMapTable::defaultRow();
  return levels[level];
}

int towerCount() {
  return static_cast<int>(TowerDisplayTable::instance()->getAllTowerDisplayElement().size());
}

}  // namespace

TrialSelTowerLayerNew* TrialSelTowerLayerNew::task_Call(int tower) {
  TrialSelTowerLayerNew* list = create();
  const int towers = towerCount();
  if (tower == 0) tower = SysRandom::clampedDraw(towers);
  // An index outside the table, such as -1 or 5 with five towers, still gives a list, only with
  // nothing selected.
  if (tower >= 0 && tower < towers) {
    list->setTrialLevel(tower);
    list->showSelectedInfo(tower);
  }
  return list;
}

bool TrialSelTowerLayerNew::init() {
  loadLayout("cocosui/shilianta_1.json");
  m_layout.onTap("dybtn_close", [] {
    GameMainScene::switchActiveLayer(Screens::hub(), MoneyBar::Shown, Music::PlayMain);
  });
  // The screen's own pair acts on the first tower.
  m_layout.onTap("dybtn_enter", [this] { enterTower(0); });
  m_layout.onTap("dybtn_reset", [this] { resetTower(0); });
  CreateTrialLevelLayer();
  everyFrame([this](float seconds) { tickGuard(seconds); });
  return true;
}

void TrialSelTowerLayerNew::setTrialLevel(int tower) { m_selectedTower = tower; }

void TrialSelTowerLayerNew::CreateTrialLevelLayer() {
  const int level = LogicPlayer::instance()->BaseLevel;
  int index = 0;
  for (const TowerDisplayElement& display :
       TowerDisplayTable::instance()->getAllTowerDisplayElement()) {
    // The position in the table becomes the tower's index, so the order of the display table has
    // to match the player's tower entries and the trial maps.
    const int tower = index++;
    TrialTowerItemDetail* row = TrialTowerItemDetail::create(display, tower);
    row->getTowerBg().load(display.LITTLESCENCE);
    const bool named = CellMapTable::instance()->isHasCellMapElement(display.MAPID);
    const CellMapElement& map = CellMapTable::instance()->getCellMapElement(display.MAPID);
    row->getTowerName().load(named ? map.NAMEICON : "");
    // The handlers read the index from the button when it is tapped instead of capturing it here,
    // so the kClosed that setIsOpen may write further down takes effect.
    UIUtil::onClick(row->getResetBtn(),
                    [this, button = &row->getResetBtn()] { resetTower(button->userData()); });
    UIUtil::onClick(row->getEnterBtn(),
                    [this, button = &row->getEnterBtn()] { enterTower(button->userData()); });

    const auto key = TowerRules::unlockKey(tower);
    // A tower without an unlock key keeps its lock as the layout shows it, and can't be entered
    // either.
    if (key) row->getLock().setVisible(level < TowerRules::unlockLevel(*key));
    // The tip floats up for every locked tower as the list is built.
    const bool canEnter = key && showLevelTip(*key);
    row->setIsCanEnter(canEnter);
    // On a row that can't be entered, the picture itself takes the tap and shows the tower's
    // information.
    if (!canEnter) {
      row->getTowerBg().setTouchable(true);
      row->getTowerBg().setUserData(tower);
      UIUtil::onClick(row->getTowerBg(), [this, tower] { showSelectedInfo(tower); });
    }
    if (!TowerRules::isOpenToday(map.DATE)) row->setIsOpen(false);
    row->setOpenDate(TowerRules::openDaysText(map.DATE));
    showLevel(*row);
    m_rows.push_back(row);
    m_layout.list("dylv_shilianta").append(row);
  }
}

// Reads everything from LogicPlayer anew, so the same call fills a new row and refreshes an old
// one.
void TrialSelTowerLayerNew::showLevel(TrialTowerItemDetail& row) const {
  const int tower = row.getTowerIndex();
  row.setPriceType(levelMapOf(tower).DES);
  row.setResetTimes(LogicPlayer::instance()->getTrialTower(tower).ResetLeft);
}

TowerListBase::Entry TrialSelTowerLayerNew::entryOf(int tower) const {
  const PBTrialTowerItemWraper entry = LogicPlayer::instance()->getTrialTower(tower);
  return {.resetLeft = entry.ResetLeft, .buyTimes = entry.BuyTimes, .progress = entry.Monster};
}

uint16_t TrialSelTowerLayerNew::sendReset(int tower) {
  return TrialTowerModule::instance()->requestResetTrialTower(static_cast<int16_t>(tower));
}

void TrialSelTowerLayerNew::refreshRow(int tower) {
  for (TrialTowerItemDetail* row : m_rows) {
    if (row->getTowerIndex() == tower) showLevel(*row);
  }
}

// The rows are filled from the player's data when the answer comes, not when this is called, so
// the list may be shown before then with the old values.
void TrialSelTowerLayerNew::refreshWhenAnswered(int request) {
  whenAnswered(request, [this] {
    for (TrialTowerItemDetail* row : m_rows) showLevel(*row);
  });
}

void TrialSelTowerLayerNew::enterTower(int tower) {
  // A closed day is refused before takePress, so the refusal doesn't use up the press. It must
  // also come before the index is stored or looked up, as kClosed is no tower.
  if (tower == kClosed) return GameMainScene::showTips(uiText("kai_qi_shi_jian_wei_dao"));
  if (!takePress()) return;
  m_selectedTower = tower;
  s_lastTower = tower;
  const PBTrialTowerItemWraper entry = LogicPlayer::instance()->getTrialTower(tower);
  const CellMapElement& map = levelMapOf(tower);
  const int monsters = CellMapTableUtil::instance()->getMapMonsterSize(map.ID);
  // When the mask already has a bit for each monster of the level, nothing is left to fight, so a
  // box is shown and the list stays.
  if (TowerMasks::allSet(entry.Monster, monsters)) {
    addChild(
        UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("chong_zhi_tiao_zhan_ti_shi_xin_xi")),
        kDialogZ);
    return;
  }
  // The map gets the static callbacks and not this list, because the switch below puts the map in
  // the list's place.
  TmxMapLayer* layer = TmxMapLayer::create(tower, static_cast<unsigned>(map.ID), entry.Monster,
                                           entry.LastMonster, CallBackTmxMapCloseNew,
                                           CallBackTmxMapResetNew, UseRuneType::TrialTower, {});
  GameMainScene::switchActiveLayer(layer, MoneyBar::Shown);
}

// The map passed in isn't needed: the new list reads the progress from LogicPlayer, and
// s_lastTower says which row to scroll to.
void TrialSelTowerLayerNew::CallBackTmxMapCloseNew(TmxMapLayer*) {
  TrialSelTowerLayerNew* list = create();
  GameMainScene::switchActiveLayer(list, MoneyBar::Shown);
  scrollToTower(list->m_layout.list("dylv_shilianta"), s_lastTower, towerCount());
}

void TrialSelTowerLayerNew::CallBackTmxMapResetNew(TmxMapLayer* map) {
  const CellMapTable& maps = *CellMapTable::instance();
  const int towerIndex = map->getTowerIndex();
  const int towerId =
      maps.isHasCellMapElement(towerIndex) ? maps.getCellMapElement(towerIndex).ID : -1;
  // The request goes out first because the new list needs its number to know which answer to
  // refresh on.
  const uint16_t request = TrialTowerModule::instance()->requestFinishTrialTowerTower(towerId);
  TrialSelTowerLayerNew* list = create();
  list->refreshWhenAnswered(request);
  GameMainScene::switchActiveLayer(list, MoneyBar::Shown);
  scrollToTower(list->m_layout.list("dylv_shilianta"), s_lastTower, towerCount());
}
