// The random towers: touched events and beaten monsters by level, tasks, buffs, the pedlar, the
// slot machine, the clearance and the resets.

#include <algorithm>
#include <array>
#include <bit>

#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/lookups/TowerMasks.h"
#include "sandbox/world/Feature.h"
#include "sandbox/world/Prizes.h"

namespace sandbox {
namespace {

// Tracks each tower in one record of `RandomTower`, with a bit mask per level for touched events
// and another for beaten monsters. Handlers reach the record through `towerOf` and the masks
// through `levelMask`, which refuse indices out of range and return references, so that changes
// land in the player's state. `finishLevel` moves a tower on, and `resetTower` and `renewTowers`
// replace its record with a fresh one. The remaining handlers grant prizes straight from table
// rows.
constexpr int kFreeResetsPerDay = 1;
constexpr int kLastLevel = 4;
constexpr int kTasks = 5;
/// The task that a replay does not count.
constexpr int kStoryTask = 4;

size_t towerCount(const Player& player) {
  // The smaller of the two counts, so that an index below it is valid both for the table and for
  // the player's record.
  return std::min(EventDisplayTable::instance()->getAllEventDisplayElement().size(),
                  player.RandomTower.size());
}

PBRandomTowerItemWraper& towerOf(Player& player, int index) {
  require(index >= 0 && static_cast<size_t>(index) < towerCount(player));
  return player.RandomTower[index];
}

/// The map of the tower's level, if there is one.
const CellMapElement* levelMap(int tower, int level) {
  const auto& towers = CellMapTableUtil::instance()->getAllRandomMapInfo();
  if (tower < 0 || static_cast<size_t>(tower) >= towers.size()) return nullptr;
  const auto& levels = towers[tower];
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) return nullptr;
  const CellMapElement& map = levels[level];
  // A listed level may have a map that is missing from the table, and this too gives null. Callers
  // must test the result.
  return CellMapTable::instance()->isHasCellMapElement(map.ID) ? &map : nullptr;
}

int64_t& levelMask(std::array<int64_t, 5>& masks, int level) {
  // There are five masks, so levels 0 to 4 pass.
  require(level >= 0 && static_cast<size_t>(level) < masks.size());
  return masks[level];
}

// Everything not passed in falls back to its default, so callers must hand over or copy whatever
// should outlive a reset.
PBRandomTowerItemWraper freshTower(int resetLeft, int isClearance) {
  return PBRandomTowerItemWraper{.IsClearance = isClearance, .ResetLeft = resetLeft};
}

/// The whole prize of the group: its experience, money and every drop.

void keepEvent(Context& context, const CSRandomTowerKeepEventWraper& request) {
  PBRandomTowerItemWraper& tower = towerOf(context.player, request.Tower);
  int64_t& mask = levelMask(tower.TouchedEventGroup, request.Level);
  // Clamped before it is narrowed, since a huge id could otherwise turn into a small valid bit:
  // 2^32 + 3 would become 3, but is held at 63.
  mask = TowerMasks::withBit(mask, static_cast<int>(std::clamp<int64_t>(request.EventId, -1, 63)));
  tower.LastEvent = static_cast<int32_t>(request.EventId);
}

/// A monster number of the level's map, or -1 for anything else (an ambush's group).
int mapMonster(int towerIndex, int level, int monster) {
  const CellMapElement* map = levelMap(towerIndex, level);
  if (!map) return -1;
  const int monsters = CellMapTableUtil::instance()->getMapMonsterSize(map->ID);
  // On a map with 6 monsters, 0 to 5 are map monsters, while 6 is not and gives -1.
  return monster >= 0 && monster < monsters ? monster : -1;
}

void finishMonster(Context& context, const CSRandomTowerFinishMonsterWraper& request) {
  Player& player = context.player;
  PBRandomTowerItemWraper& tower = towerOf(player, request.Tower);
  int64_t& mask = levelMask(tower.MonsterGroup, request.Level);
  const int monster = mapMonster(request.Tower, request.Level, request.Monster);
  const MonsterGroupElement* group = nullptr;
  // The request's number has two meanings. If it fits the level's map it is a monster's position
  // there, which can be beaten once; otherwise it must be the id of a monster group, and no bit is
  // set for it.
  if (monster != -1) {
    require(!TowerMasks::isSet(mask, monster));
    // The map cannot be null here, because `mapMonster` returns -1 when there is none.
    group = &CellMapTableUtil::instance()->getMapMonsterInfo(
        levelMap(request.Tower, request.Level)->ID, monster);
    mask = TowerMasks::withBit(mask, monster);
    tower.LastMonster = monster;
  } else {
    require(MonsterGroupTable::instance()->isHasMonsterGroupElement(request.Monster));
    group = &MonsterGroupTable::instance()->getMonsterGroupElement(request.Monster);
  }
  player.pay(kStamina, TableUtil::getOptionalConfig(Option::RandomMapFightStamina));
  // Worked out once, so that the reply shows exactly what was granted.
  const PBBattlePrizeWraper prize = prizeOf(*group);
  player.grant(prize);
  context.reply(SCNoticeTrialTowerPrizeWraper{.Prize = prize});
}

void keepNotDeadMonster(Context& context, const CSRandomTowerFinishNotDeadMonsterWraper& request) {
  PBRandomTowerItemWraper& tower = towerOf(context.player, request.Tower);
  int64_t& mask = levelMask(tower.MonsterGroup, request.Level);
  const int monster = mapMonster(request.Tower, request.Level, request.Monster);
  // Shares the mask with `finishMonster`, so a monster marked here is refused there afterwards.
  // This handler costs no stamina and gives no prize, and it ignores a number that is not on the
  // map.
  if (monster != -1) mask = TowerMasks::withBit(mask, monster);
}

void finishLevel(Context& context, const CSRandomTowerFinishLevelWraper& request) {
  PBRandomTowerItemWraper& tower = towerOf(context.player, request.TowerIndex);
  require(request.LevelIndex >= 0);
  // Finishing level 0 leads to 1 and finishing 3 leads to 4; finishing 4 stays at 4, the highest
  // level that has a mask.
  tower.Level = std::min(request.LevelIndex + 1, kLastLevel);
  // Both numbers belonged to the level just left. The value -1 means none, and `resetTower` reads
  // it that way.
  tower.LastMonster = -1;
  tower.LastEvent = -1;
}

void addBuff(Context& context, const CSRandomTowerAddBuffWraper& request) {
  towerOf(context.player, request.Tower).RewardBuffId = request.buffId;
}

void completeTask(Context& context, const CSRandomTowerCompleteTaskWraper& request) {
  PBRandomTowerItemWraper& tower = towerOf(context.player, request.TowerIndex);
  require(request.TaskId >= 0 && request.TaskId < kTasks);
  tower.CompleteTask |= 1 << request.TaskId;
  // Recounted from the bits, so reporting a task twice does not raise the degree. With tasks 0, 2
  // and 4 done the bits are 10101 and the degree is 3; on a replay task 4 drops out and it is 2.
  // `CompleteTask` itself keeps the bit.
  int counted = tower.CompleteTask & ((1 << kTasks) - 1);
  if (tower.IsClearance != 0) counted &= ~(1 << kStoryTask);
  tower.TaskDegree = std::popcount(static_cast<unsigned>(counted));
}

void clearTower(Context& context, const CSRandomIsClearanceWraper& request) {
  // From now on `completeTask` leaves out the story task. The flag survives `resetTower` but not
  // `renewTowers`.
  towerOf(context.player, request.TowerIndex).IsClearance = 1;
}

void needReset(Context& context, const CSRandomTowerNeedResetWraper& request) {
  towerOf(context.player, request.TowerIndex).NeedReset = 1;
}

void clearanceReward(Context& context, const CSRandomClearanceEventRewardWraper& request) {
  const auto& rows = EventRewardTable::instance()->getAllEventRewardElement();
  // The first row that matches both map and type decides.
  const auto row = std::ranges::find_if(rows, [&](const EventRewardElement& reward) {
    return reward.MAPID == request.mapId && reward.TYPE == request.isClearance;
  });
  require(row != rows.end());
  const int rewards[][2] = {{row->REWARD1, row->COUNT1},
                            {row->REWARD2, row->COUNT2},
                            {row->REWARD3, row->COUNT3},
                            {row->REWARD4, row->COUNT4}};
  for (const auto& [id, count] : rewards) {
    // A -1 in either column marks an unused pair, which is skipped.
    if (id != -1 && count != -1) context.player.grant(id, count);
  }
}

void resetTower(Context& context, const CSRandomTowerResetWraper& request) {
  PBRandomTowerItemWraper& tower = towerOf(context.player, request.TowerIndex);
  // A tower still at its start has nothing to reset, and refusing it saves the player a reset.
  const bool touched = tower.LastMonster != -1 || tower.LastEvent != -1 || tower.Level != 0;
  require(tower.ResetLeft > 0 && touched);
  // The fresh record must be built before the assignment below, because `tower` refers to the very
  // record being replaced. The clearance flag and the bought count carry over, while masks, tasks
  // and level start again.
  PBRandomTowerItemWraper fresh = freshTower(tower.ResetLeft - 1, tower.IsClearance);
  fresh.BuyTimes = tower.BuyTimes;
  tower = fresh;
}

void eventPrize(Context& context, const CSRandomTowerTriggerEventWraper& request) {
  const MapeventTable& events = *MapeventTable::instance();
  require(events.isHasMapeventElement(request.PrizeId));
  const MapeventElement& row = events.getMapeventElement(request.PrizeId);
  // A row may exist and still hold no prize; such a request is refused.
  require(row.ID != -1 && row.NUM > 0);
  context.player.grant(row.ID, row.NUM);
}

void exchangeGoods(Context& context, const CSRandomTowerExchangeGoodsWraper& request) {
  const MysteryshopTable& shop = *MysteryshopTable::instance();
  require(shop.isHasMysteryshopElement(request.ExchangeGoodsId));
  const MysteryshopElement& goods = shop.getMysteryshopElement(request.ExchangeGoodsId);
  // The second material is the price and the first the goods. Taking comes first, so nothing is
  // granted if the taking is refused.
  context.player.take(goods.MATERIALID2, goods.NUM2);
  context.player.grant(goods.MATERIALID1, goods.NUM1);
}

void tigerAward(Context& context, const CSRandomTowerTigerAwardWraper& request) {
  const RandomRewardsTable& prizes = *RandomRewardsTable::instance();
  require(prizes.isHasRandomRewardsElement(request.AwardId));
  const RandomRewardsElement& prize = prizes.getRandomRewardsElement(request.AwardId);
  context.player.grant(prize.MATERIALID1, prize.NUM1);
}

void renewTowers(Context& context) {
  Player& player = context.player;
  for (size_t i = 0; i < towerCount(player); ++i) {
    // Unlike `resetTower`, this carries nothing over: the clearance flag is cleared, and the
    // resets left are set to one whatever remained.
    player.RandomTower[i] = freshTower(kFreeResetsPerDay, 0);
  }
}

const Feature kRandomTower([](Handlers& handlers) {
  handlers.answer(keepEvent, finishMonster, keepNotDeadMonster, finishLevel, addBuff, completeTask,
                  clearTower, needReset, clearanceReward, resetTower, eventPrize, exchangeGoods,
                  tigerAward);
  handlers.onNewPlayer.push_back(renewTowers);
  handlers.onNewDay.push_back(renewTowers);
});

}  // namespace
}  // namespace sandbox
