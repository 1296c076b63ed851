/*
 * Builds a battle from the player's own line-up and a report's defenders, then reads life and
 * attack from the battle logic. The tables supply heroes, skills and buffs, the player supplies
 * the servants and boosts, and makeBattleState joins them with the report.
 */
#include "Classes/modules/BattleModule.h"

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Replies.h"
#include "cscommon/tables/ServantTables.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

class ArenaBattle : public TablesTest {
 protected:
  // The player is a singleton, so its synced values are emptied for the tests that follow.
  ~ArenaBattle() override { static_cast<SyncedValues&>(player) = {}; }

  LogicPlayer& player = *LogicPlayer::instance();
};

TEST_F(ArenaBattle, FieldsTheActiveLineUpWithItsBoostsAndCorpsSkills) {
  constexpr int kLifeBoost = 1;
  constexpr int kCorpsAttack = 2;
  HeroTable::instance()->assign({{.ID = 7, .MODEL = 1}});
  ModelTable::instance()->assign({{.ID = 1, .JOB = 3}});
  CorpsTable::instance()->assign(
      {{.LEGIONID = 1, .SKILL = 3, .EFFECT = 2, .SKILLID = kCorpsAttack}});
  SkillTable::instance()->assign(
      {{.ID = kLifeBoost, .GOAL = 2, .BUFF = 1, .TIME = 0, .ODDS = 1000},
       {.ID = kCorpsAttack, .GOAL = 2, .BUFF = 2, .TIME = 0, .ODDS = 1000}});
  BuffTable::instance()->assign(
      {{.ID = 1, .EFFECT = 100 + HS_ADD_LIFE, .MUN = 10, .ROUND = 30, .X = 0},
       {.ID = 2, .EFFECT = 100 + HS_ADD_AP, .MUN = 5, .ROUND = 30, .X = 1}});
  reindex();

  // Same type but not in the line-up; fielding this servant would spoil the expected life.
  player.ServantPack[0] = {.IdType = 7, .Life = 1};
  player.ServantPack[42] = {.IdType = 7, .Life = 500, .AP = 100};
  player.BattleArrayActive = 1;
  // Line-up 1 is active, and its place 4 refers to pack slot 42.
  player.BattleArrayGroup[1].BattleChar[4] = 42;
  player.CorpsSkills[2].Level = 2;
  player.addBattleBuff(kLifeBoost);
  SCBattleReportDetailWraper report;
  report.DefServant[0] = {.IdType = 7, .Life = 300};

  BattleLogic& logic = *BattleModule::instance()->getBattleLogic();
  logic.reset(nullptr, BattleModule::makeBattleState(report));

  // The boost of 10 percent turns 500 life into 550.
  EXPECT_EQ(logic.getLeftHp(), 550);
  EXPECT_EQ(logic.getBattleHero(4)->getEffective(BattleStat::AP), 105);
  // The defender keeps the 300 of the report, since the player's boosts stay on the left side.
  EXPECT_EQ(logic.getRightHp(), 300);
}

}  // namespace
