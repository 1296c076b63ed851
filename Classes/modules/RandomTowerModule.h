#pragma once

#include <cstdint>

#include "Classes/framework/IModule.h"

/// The random tower's requests. It keeps nothing: the server answers through the player's
/// random-tower entries, and a battle's prize comes through the trial tower's queue.
///
/// Tower is the tower's place in the player's list, level the map's level from 0, and a monster
/// the map's monster number (or the monster group of an event battle).
class RandomTowerModule : public Module<RandomTowerModule> {
 public:
  uint16_t requestClearanceRandomTower(int tower);
  /// `prize` is the number of the map event.
  uint16_t requestRandomTowerTriggerEventPrize(int prize);
  uint16_t requestRandomTowerKeepTriggerEvent(int tower, int level, int event);
  uint16_t requestRandomTowerKeepMonster(int tower, int level, int monster);
  uint16_t requestClearanceRandomLevel(int tower, int level);
  uint16_t requestResetRandomTower(int tower);
  uint16_t requestRandomTowerExchangeGoods(int goods);
  uint16_t requestRandomTowerAddBuff(int tower, int buff);
  /// Tasks count from 1 here and from 0 on the wire.
  uint16_t requestRandomTowerKeepCompleteTask(int tower, int task);
  uint16_t requestRandomTowerNeedReset(int tower);
  uint16_t requestRandomTowerTigerAward(int award);
  /// A monster that left the map without a battle.
  uint16_t requestRandomTowerKeepNotDeadMonster(int tower, int level, int monster);
  /// `answer` 0 for the tower's story part, 1 for a replay.
  uint16_t requestRandomTowerClearanceEventReward(int map, int answer);
};
