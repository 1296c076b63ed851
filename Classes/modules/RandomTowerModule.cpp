/*
 * Packs each random-tower action into its own message and sends it through the shared
 * `LogicPlayer`. Nothing is checked or remembered on the way: arguments go out as given, except
 * the task number, and the caller gets back the result of `sendGameMsg`.
 */
#include "Classes/modules/RandomTowerModule.h"

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

namespace {

// The single way out for every request here; the message type is deduced from the argument, so a
// new request needs only its own struct.
template <typename Request>
uint16_t send(const Request& request) {
  return LogicPlayer::instance()->sendGameMsg(request);
}

}  // namespace

uint16_t RandomTowerModule::requestClearanceRandomTower(int tower) {
  return send(CSRandomIsClearanceWraper{.TowerIndex = tower});
}

uint16_t RandomTowerModule::requestRandomTowerTriggerEventPrize(int prize) {
  return send(CSRandomTowerTriggerEventWraper{.PrizeId = prize});
}

// The three numbers are all plain ints, so a swapped argument at the call site would compile;
// naming the fields here keeps at least the message side unambiguous.
uint16_t RandomTowerModule::requestRandomTowerKeepTriggerEvent(int tower, int level, int event) {
  return send(CSRandomTowerKeepEventWraper{.Tower = tower, .Level = level, .EventId = event});
}

uint16_t RandomTowerModule::requestRandomTowerKeepMonster(int tower, int level, int monster) {
  return send(CSRandomTowerFinishMonsterWraper{.Tower = tower, .Level = level, .Monster = monster});
}

uint16_t RandomTowerModule::requestClearanceRandomLevel(int tower, int level) {
  return send(CSRandomTowerFinishLevelWraper{.TowerIndex = tower, .LevelIndex = level});
}

uint16_t RandomTowerModule::requestResetRandomTower(int tower) {
  return send(CSRandomTowerResetWraper{.TowerIndex = tower});
}

uint16_t RandomTowerModule::requestRandomTowerExchangeGoods(int goods) {
  return send(CSRandomTowerExchangeGoodsWraper{.ExchangeGoodsId = goods});
}

// Designated initializers must follow the struct's declaration order, so `buffId` stands before
// `Tower` although the parameters come the other way round.
uint16_t RandomTowerModule::requestRandomTowerAddBuff(int tower, int buff) {
  return send(CSRandomTowerAddBuffWraper{.buffId = buff, .Tower = tower});
}

// Shifts the task from counting from 1 to counting from 0: task 1 is sent as `TaskId` 0, task 5 as
// 4. Callers must not subtract on their own.
uint16_t RandomTowerModule::requestRandomTowerKeepCompleteTask(int tower, int task) {
  return send(CSRandomTowerCompleteTaskWraper{.TowerIndex = tower, .TaskId = task - 1});
}

uint16_t RandomTowerModule::requestRandomTowerNeedReset(int tower) {
  return send(CSRandomTowerNeedResetWraper{.TowerIndex = tower});
}

uint16_t RandomTowerModule::requestRandomTowerTigerAward(int award) {
  return send(CSRandomTowerTigerAwardWraper{.AwardId = award});
}

// Takes the same arguments as `requestRandomTowerKeepMonster` but sends a different message, which
// is how the two outcomes are told apart.
uint16_t RandomTowerModule::requestRandomTowerKeepNotDeadMonster(int tower, int level,
                                                                 int monster) {
  return send(
      CSRandomTowerFinishNotDeadMonsterWraper{.Tower = tower, .Level = level, .Monster = monster});
}

uint16_t RandomTowerModule::requestRandomTowerClearanceEventReward(int map, int answer) {
  return send(CSRandomClearanceEventRewardWraper{.mapId = map, .isClearance = answer});
}
