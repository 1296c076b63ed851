/*
 * Seats the report's defenders on the right, against attackers that the caller supplies.
 */
#include "cscommon/battle/ReportBattle.h"

BattleState makeBattleState(BattleState::Team attackers, const SCBattleReportDetailWraper& report,
                            int seed) {
  return BattleState::makeBattleState(attackers, report.DefServant, seed);
}
