/*
 * Checks how a battle is built from a challenger's ten servants and the defenders stored in a
 * report.
 */
#include "cscommon/battle/ReportBattle.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportBattle, TheChallengerMeetsTheReportsDefendersAndAShortListLeavesSeatsEmpty) {
  std::array<PBPlayerServantCoreWraper, 10> attackers;
  attackers[0].IdType = 900001;
  // Places 0 to 5 go to the field and the rest to the bench, so place 7 becomes bench 1.
  attackers[7].IdType = 900002;
  SCBattleReportDetailWraper report;
  for (int i = 0; i < 4; ++i) report.DefServant[i].IdType = 900010 + i;
  report.AtkServant[0].IdType = 900099;  // the report's own copy of the challenger is not used

  const BattleState state = makeBattleState(attackers, report, 77);
  EXPECT_EQ(state.field[0].IdType, 900001);
  EXPECT_EQ(state.field[6].IdType, 900010);
  EXPECT_EQ(state.field[9].IdType, 900013);
  EXPECT_EQ(state.field[10].IdType, -1);
  EXPECT_EQ(state.field[11].IdType, -1);
  EXPECT_EQ(state.bench[1].IdType, 900002);
  EXPECT_EQ(state.seed, 77u);
}

}  // namespace
