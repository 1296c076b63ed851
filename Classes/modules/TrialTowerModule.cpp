/*
 * Fills each request straight from its arguments, without checking them, and returns what the
 * player's send gives. Prizes do not come back through these calls but through the queue that
 * `popBattlePrize` empties.
 */
#include "Classes/modules/TrialTowerModule.h"

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

uint16_t TrialTowerModule::requestResetTrialTower(int16_t tower) {
  return LogicPlayer::instance()->sendGameMsg(CSTrialTowerResetWraper{.TowerIndex = tower});
}

uint16_t TrialTowerModule::requestFinishTrialTowerMonster(int tower, int level, int monster) {
  return LogicPlayer::instance()->sendGameMsg(
      CSTrialTowerFinishMonsterWraper{.Tower = tower, .Level = level, .Monster = monster});
}

uint16_t TrialTowerModule::requestFinishTrialTowerTower(int towerId) {
  return LogicPlayer::instance()->sendGameMsg(CSTrialTowerFinishTowerWraper{.TowerId = towerId});
}
