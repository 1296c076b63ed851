/*
 * Builds one row per entry of the event display table and uses the row's position as the tower
 * number for the player's entries, the unlock keys and the map lookup. Enter checks the player's
 * entry, puts the tower's buffs on the line-up and swaps the list for the tile map. When that map
 * ends, a static callback builds a new list and clears the buffs, so the last tower is kept in a
 * static member. Resets run through the base class, which calls back here for the entry, the
 * request and the row.
 */
#include "Classes/screens/tower/RandomSelTowerLayer.h"

#include <algorithm>

#include "Classes/framework/Log.h"
#include "Classes/modules/RandomTowerModule.h"
#include "Classes/modules/TrialTowerModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/tilemap/TmxMapLayer.h"
#include "Classes/screens/tower/RandomTowerItemDetail.h"
#include "Classes/screens/tower/TowerRules.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/CellMapTableUtil.h"

namespace {

/// Servant buffs are filed under the map of this level index.
constexpr size_t kBuffLevel = 5;

/// The tower's map of the level, or null when the tower has none there.
const CellMapElement* mapOf(int tower, int level) {
  // Null for a negative or too large index, and also when the lookup has a map whose ID the cell
  // map table lacks, so callers need just the one null check.
  const auto& towers = CellMapTableUtil::instance()->getAllRandomMapInfo();
  if (tower < 0 || static_cast<size_t>(tower) >= towers.size()) return nullptr;
  const auto& levels = towers[tower];
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) return nullptr;
  const CellMapElement& map = levels[level];
  return CellMapTable::instance()->isHasCellMapElement(map.ID) ? &map : nullptr;
}

const CellMapElement* currentMapOf(int tower) {
  return mapOf(tower, LogicPlayer::instance()->getRandomTower(tower).Level);
}

int towerCount() {
  return static_cast<int>(EventDisplayTable::instance()->getAllEventDisplayElement().size());
}

}  // namespace

bool RandomSelTowerLayer::init() {
  loadLayout("cocosui/juqingfuben_1.json");
  m_layout.onTap("dybtn_close", [] {
    GameMainScene::switchActiveLayer(Screens::hub(), MoneyBar::Shown, Music::PlayMain);
  });
  // The screen's own pair carries no tower and acts on the first; the layout hides it.
  m_layout.onTap("dybtn_enter", [this] { menuEnterEvent(0); });
  m_layout.onTap("dybtn_reset", [this] { resetTower(0); });
  CreateTrialLevelLayer();
  // The press guard goes down only through this step; without it the first accepted press would
  // block the later ones.
  everyFrame([this](float seconds) { tickGuard(seconds); });
  return true;
}

void RandomSelTowerLayer::setSelelctPos(int pair) {
  if (pair <= 0) return;
  // The scroll rule wants a tower and halves it again: pair 2 is passed as tower 4, which becomes
  // pair 2.
  scrollToTower(m_layout.list("dylv_shilianta"), pair * 2, towerCount());
}

void RandomSelTowerLayer::CreateTrialLevelLayer() {
  const int level = LogicPlayer::instance()->BaseLevel;
  int index = 0;
  for (const EventDisplayElement& display :
       EventDisplayTable::instance()->getAllEventDisplayElement()) {
    const int tower = index++;
    RandomTowerItemDetail* row = RandomTowerItemDetail::create(display, tower);
    row->getTowerBg().load(display.LITTLESCENCE);
    const bool named = CellMapTable::instance()->isHasCellMapElement(display.MAPID);
    row->getTowerName().load(
        named ? CellMapTable::instance()->getCellMapElement(display.MAPID).NAMEICON : "");
    UIUtil::onClick(row->getResetBtn(),
                    [this, button = &row->getResetBtn()] { resetTower(button->userData()); });
    UIUtil::onClick(row->getEnterBtn(),
                    [this, button = &row->getEnterBtn()] { menuEnterEvent(button->userData()); });

    // A tower past the keyed ones has no key, so it can't be entered, yet its lock stays hidden as
    // loadRow left it. With a key, reaching the level exactly is enough: level 30 opens a tower
    // that asks for 30.
    const auto key = TowerRules::randomUnlockKey(tower);
    const bool canEnter = key && level >= TowerRules::unlockLevel(*key);
    if (key) row->getLock().setVisible(!canEnter);
    row->setIsCanEnter(canEnter);
    if (!canEnter) row->getTowerBg().setTouchable(true);
    showLevel(*row);
    m_rows.push_back(row);
    m_layout.list("dylv_shilianta").append(row);
  }
}

// Reads the player's entry anew on each call, so it serves both the first build and the refresh
// after a reset. A level without a map leaves the grade blank.
void RandomSelTowerLayer::showLevel(RandomTowerItemDetail& row) const {
  const int tower = row.getTowerIndex();
  const CellMapElement* map = currentMapOf(tower);
  row.setValueGrade(map ? map->DES : "");
  row.setResetTimes(LogicPlayer::instance()->getRandomTower(tower).ResetLeft);
}

TowerListBase::Entry RandomSelTowerLayer::entryOf(int tower) const {
  const PBRandomTowerItemWraper entry = LogicPlayer::instance()->getRandomTower(tower);
  // Level counts from 0, so a tower whose first map has been started still has Level 0. Adding 1
  // tells it apart from an untouched one: Level 0 with LastMonster 3 gives progress 1, Level 2
  // gives 3, and 0 is left for a tower with nothing to reset.
  const bool touched = entry.LastMonster != -1 || entry.LastEvent != -1 || entry.Level != 0;
  return {.resetLeft = entry.ResetLeft,
          .buyTimes = entry.BuyTimes,
          .progress = touched ? clampedSum(entry.Level, 1) : 0};
}

uint16_t RandomSelTowerLayer::sendReset(int tower) {
  return RandomTowerModule::instance()->requestResetRandomTower(tower);
}

void RandomSelTowerLayer::refreshRow(int tower) {
  for (RandomTowerItemDetail* row : m_rows) {
    if (row->getTowerIndex() == tower) showLevel(*row);
  }
}

AllBuffDisplay RandomSelTowerLayer::applyTowerBuffs(int tower) {
  LogicPlayer& player = *LogicPlayer::instance();
  const PBRandomTowerItemWraper entry = player.getRandomTower(tower);
  // Old buffs go first, so entering twice doesn't stack them; the two parts below then add to the
  // line-up and to the returned list in step.
  player.cleanBattleBuff();
  AllBuffDisplay buffs{.entire = entry.RewardBuffId != 0};
  if (entry.RewardBuffId != 0) {
    player.addBattleBuff(entry.RewardBuffId);
    buffs.buffs.push_back({.buffId = entry.RewardBuffId, .heroId = 0, .entire = true});
  }
  const CellMapElement* buffMap = mapOf(tower, static_cast<int>(kBuffLevel));
  if (!buffMap) return buffs;
  std::vector<ChapterservantElement> rows;
  for (const ChapterservantElement& row :
       ChapterservantTable::instance()->getAllChapterservantElement()) {
    if (row.CHECKPOINTID == buffMap->ID) rows.push_back(row);
  }
  for (const int index : player.getBattleArray(player.BattleArrayActive)) {
    if (index < 0) continue;
    const int servant = player.getServantPack(index).IdType;
    for (const ChapterservantElement& row : rows) {
      if (row.HEROID != servant) continue;
      player.addBattleBuffAtHero(servant, row.EFFECTID);
      Log::info("wei {} yingling  tianjia {} buff ", servant, row.EFFECTID);
      buffs.buffs.push_back({.buffId = row.EFFECTID, .heroId = servant, .entire = false});
    }
  }
  return buffs;
}

void RandomSelTowerLayer::menuEnterEvent(int tower) {
  if (tower == kClosed) return GameMainScene::showTips(uiText("kai_qi_shi_jian_wei_dao"));
  if (!takePress()) return;
  m_selectedTower = tower;
  s_lastTower = tower;
  const PBRandomTowerItemWraper entry = LogicPlayer::instance()->getRandomTower(tower);
  if (entry.NeedReset == 1) {
    addChild(
        UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("chong_zhi_tiao_zhan_ti_shi_xin_xi")),
        kDialogZ);
    return;
  }
  const CellMapElement* map = currentMapOf(tower);
  if (!map) return;
  AllBuffDisplay buffs = applyTowerBuffs(tower);
  // MonsterGroup is read at 0 to 4, so a Level above 4 takes group 4. The map itself was looked up
  // with the level as it stands.
  const int level = std::clamp(entry.Level, 0, 4);
  TmxMapLayer* layer =
      TmxMapLayer::create(tower, static_cast<unsigned>(map->ID), entry.MonsterGroup[level],
                          entry.LastMonster, RandomCallBackTmxMapCloseNew,
                          RandomCallBackTmxMapResetNew, UseRuneType::RandomTower, std::move(buffs));
  // The buffs are already on the line-up, so they must come off again when no map opens to use
  // them.
  if (!layer) {
    LogicPlayer::instance()->cleanBattleBuff();
    return;
  }
  GameMainScene::switchActiveLayer(layer, MoneyBar::Shown);
}

void RandomSelTowerLayer::RandomCallBackTmxMapCloseNew(TmxMapLayer*) {
  RandomSelTowerLayer* list = create();
  GameMainScene::switchActiveLayer(list, MoneyBar::Shown);
  // The new list knows nothing of the former one, so s_lastTower gives the pair: tower 5 gives
  // pair 2, while towers 0 and 1 give 0 and no scroll.
  list->setSelelctPos(s_lastTower / 2);
  LogicPlayer::instance()->cleanBattleBuff();
}

void RandomSelTowerLayer::RandomCallBackTmxMapResetNew(TmxMapLayer* map) {
  const CellMapTable& maps = *CellMapTable::instance();
  const int towerIndex = map->getTowerIndex();
  const int towerId =
      maps.isHasCellMapElement(towerIndex) ? maps.getCellMapElement(towerIndex).ID : -1;
  TrialTowerModule::instance()->requestFinishTrialTowerTower(towerId);
  GameMainScene::switchActiveLayer(create(), MoneyBar::Shown);
  // A finished tower's buffs must not follow the line-up into other battles.
  LogicPlayer::instance()->cleanBattleBuff();
}
