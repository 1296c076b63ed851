/*
 * Checks how the player's state reacts to values synced from the server, and how its answers about
 * line-ups, limits and skills follow from raw fields and tables. A test starts with the new player
 * that PlayerTest sets up, changes it through `receive`, its setters or its public fields, and
 * reads back getters or what the recording frontend noted. The order of the `receive` calls
 * matters wherever a value is compared with the one before it.
 */
#include <gmock/gmock.h>

#include "cscommon/protocol/Requests.h"
#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/SocialTables.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LogicPlayerTest : public PlayerTest {
 protected:
  // Fills the places beyond `slots` with -1, so a test names only the leading ones and an empty
  // list clears the group.
  static void lineUp(int group, std::vector<int> slots) {
    PBBattleArrayWraper battleArray;
    assignPadded(battleArray.BattleChar, slots, -1);
    player().setBattleArrayGroup(group, battleArray);
  }
};

TEST_F(LogicPlayerTest, TheServersEchoEndsTheWaitsUpToItAndNeverHandsAnOwedNumberOut) {
  // While the link is up, a request sent with `false` gets a number but no wait: 1 is absent from
  // the waits below.
  EXPECT_EQ(player().sendGameMsg(CSCheckInWraper{}, false), 1);
  player().RequestSeqNum = 4463;
  for (int request = 0; request < 3; ++request) player().sendGameMsg(CSCheckInWraper{}, true);
  EXPECT_THAT(m_frontend.waits, ElementsAre(4464, 4465, 4466));

  // The echo of 4465 also answers 4464, whose own echo a drop may have lost. 4466 is still owed.
  receive(SyncKey::RequestSeqNum, &SyncedValues::RequestSeqNum, 70001);
  // Only the low 16 bits of the echo count: 70001 is 65536 + 4465.
  EXPECT_THAT(m_frontend.waits, ElementsAre(4466));
  // The counter must not fall back to the echoed 4465, or the next request would take 4466 while
  // that number is still owed.
  EXPECT_EQ(player().RequestSeqNum, 4466);

  receive(SyncKey::RequestSeqNum, &SyncedValues::RequestSeqNum, 4466);
  EXPECT_THAT(m_frontend.waits, IsEmpty());
  // 70000 is 65536 + 4464. With no wait left the player does follow the echo, so the next number
  // is 4465.
  receive(SyncKey::RequestSeqNum, &SyncedValues::RequestSeqNum, 70000);
  EXPECT_EQ(player().nextNetRequestSeqNum(), 4465) << "nothing is owed";

  // Numbers are 16 bits wide, and the one after 65535 is 1, not 0.
  player().RequestSeqNum = 65535;
  EXPECT_EQ(player().nextNetRequestSeqNum(), 1);
}

TEST_F(LogicPlayerTest, WaitsForAQueuedRequestButNotForOneThatCannotBeSent) {
  // This message uses up number 1 but is not waited for, although a wait was asked for. The
  // check-in after the disconnect is queued and waited for as 2, although none was asked for.
  EXPECT_EQ(player().sendGameMsg(CSTalkMsgWraper{.Msg = std::string(9000, 'a')}, true), 1);
  GameServer::instance()->doDisconnect();
  player().sendGameMsg(CSCheckInWraper{}, false);
  EXPECT_THAT(m_frontend.waits, ElementsAre(2));
}

TEST_F(LogicPlayerTest, TheServersClockRunsOnLocally) {
  m_now = 5000;
  EXPECT_EQ(player().getServerTime(), 5000);
  receive(SyncKey::SysTime, &SyncedValues::SysTime, 1'000'000);
  m_now = 5100;
  // The last synced time plus the local time since then: 1'000'000 + (5100 - 5000).
  EXPECT_EQ(player().getServerTime(), 1'000'100);

  player().PickCardCoinFreeTime = player().PickCardDiamondFreeTime = 1'000'000;
  // 100 of the seconds have passed since both free times, which leaves 14'400 - 100 for four hours
  // and 43'200 - 100 for twelve.
  EXPECT_EQ(player().getSecondsFreeCoinEgg(), 14'300);
  EXPECT_EQ(player().getSecondsFreeDiamondEgg(), 43'100);
  // 950'400 is 11 * 86'400, the first second of the day that 1'000'100 falls in.
  EXPECT_TRUE(player().isSameDay(950'400));
  EXPECT_FALSE(player().isSameDay(950'399));
}

TEST_F(LogicPlayerTest, OnlyAChangeOfAKnownLevelIsALevelUp) {
  // The first level has no known one before it, so it shows nothing.
  receive(SyncKey::BaseLevel, &SyncedValues::BaseLevel, 3);
  EXPECT_THAT(m_frontend.shown, IsEmpty());
  receive(SyncKey::BaseLevel, &SyncedValues::BaseLevel, 4);
  EXPECT_EQ(player().getPreLevel(), 3);
  // A repeated level becomes the previous one too, without a second level-up.
  receive(SyncKey::BaseLevel, &SyncedValues::BaseLevel, 4);
  EXPECT_EQ(player().getPreLevel(), 4);
  EXPECT_THAT(m_frontend.shown, ElementsAre("level up"));
}

TEST_F(LogicPlayerTest, AStaminaOfZeroIsRememberedLikeAnyOther) {
  // Pairs of a delivered value and the previous one expected after it. The first delivery reports
  // itself; if 0 stood for "not known yet", the last would report 60.
  for (const auto& [stamina, previous] : {std::pair{6, 6}, {0, 6}, {60, 0}}) {
    receive(SyncKey::BasePhysical, &SyncedValues::BasePhysical, stamina);
    EXPECT_EQ(player().getPrePhysical(), previous);
  }
}

TEST_F(LogicPlayerTest, LosingTheCorpsAfterTheFirstSyncLeadsBackToTheHubOnce) {
  UITextTable::instance()->assign({{"nin_yi_bei_yi_chu_jun_tuan", "Removed"}});
  // A loss before `SyncDataFlushOver` is ignored. The list ends with 9 so that there is a corps to
  // lose afterwards.
  for (const int corps : {9, -1, 9}) receive(SyncKey::CorpsId, &SyncedValues::CorpsId, corps);
  receive(SyncKey::SyncDataFlushOver, &SyncedValues::SyncDataFlushOver, 1);
  EXPECT_THAT(m_frontend.shown, IsEmpty());

  // Only the step from 9 to -1 counts; the second -1 is no change and 12 is a gain.
  for (const int corps : {-1, -1, 12}) receive(SyncKey::CorpsId, &SyncedValues::CorpsId, corps);
  EXPECT_THAT(m_frontend.shown, ElementsAre("hub", "banner: Removed"));
}

TEST_F(LogicPlayerTest, ServantsInLineUpsAndTrainingAreLocked) {
  // A new player, with no line-up set yet, reports 400 locked servants.
  EXPECT_EQ(player().getLockedServant().size(), 400);

  // 399 in the tenth place is still found, while 400 lies outside the pack and is left out.
  // Training locks servant 7 even with `IsOpened` at 0.
  lineUp(4, {-1, 400, -1, -1, -1, -1, -1, -1, -1, 399});
  player().setTrain(0, {.IsOpened = 0, .TrainServantIndex = 7});
  EXPECT_THAT(player().getLockedServant(), ElementsAre(7, 399));
  EXPECT_TRUE(player().isServantTraining(7));
  EXPECT_FALSE(player().isServantTraining(399));
  EXPECT_TRUE(player().isServantLocked(-1));

  lineUp(4, {});
  EXPECT_THAT(player().getLockedServant(), ElementsAre(7));
}

TEST_F(LogicPlayerTest, TheActiveLineUpGivesItsServantsAndRunes) {
  player().ServantPack[5].IdType = 900001;
  player().RunePack[2].Id = 77;
  lineUp(1, {-1, -1, -1, -1, -1, -1, 5, 400});
  // Rune 2 gives its Id 77; the empty place, 200 and the unfilled rune 0 all come out as -1.
  player().BattleArrayGroup[1].BattleRune = {2, -1, 200, 0};
  player().BattleArrayActive = 1;

  // A servant at index 6 does not make the team count as filled, but one at index 5 does.
  EXPECT_TRUE(player().isEmptyTeam(1));
  EXPECT_EQ(player().getActiveBattleArray()[6].IdType, 900001);
  EXPECT_EQ(player().getActiveBattleArray()[7].IdType, -1);
  EXPECT_THAT(player().getActiveBattleRune(), ElementsAre(77, -1, -1, -1));
  lineUp(1, {-1, -1, -1, -1, -1, 5});
  EXPECT_FALSE(player().isEmptyTeam(1));
}

TEST_F(LogicPlayerTest, BattleBuffsFillTheFreeEntriesOfTheActiveLineUp) {
  auto& pack = player().ServantPack;
  // Servants 0 and 2 share a type, but only 0 is lined up, so the buff for type 1 must pass 2 by.
  pack[0] = pack[2] = {.IdType = 1};
  pack[1] = {.IdType = 2, .attributeSkill = {5, 5, -1, 5}};
  lineUp(0, {0, -1, -1, -1, -1, -1, -1, -1, -1, 1});

  player().addBattleBuffAtHero(1, 7);
  player().addBattleBuff(8);
  player().addBattleBuff(9);
  EXPECT_THAT(pack[0].attributeSkill, ElementsAre(7, 8, 9, -1));
  // The one free entry took 8, so 9 found no room here and was dropped.
  EXPECT_THAT(pack[1].attributeSkill, ElementsAre(5, 5, 8, 5));
  EXPECT_THAT(pack[2].attributeSkill, testing::Each(-1));

  player().cleanBattleBuff();
  EXPECT_THAT(pack[1].attributeSkill, testing::Each(-1));
}

TEST_F(LogicPlayerTest, LimitsAndCorpsSkillsComeFromTheTables) {
  MasterTable::instance()->assign({{.LV = 3, .NUM = 50, .SKILL = 20, .FIREND = 10}});
  player().BaseLevel = 3;
  player().BaseBuyServantPackNum = 351;
  player().BaseBuyRunePackNum = 5;
  player().FriendBuyNum = 2;
  // 50 + 351 would be 401, but the limit stops at 400. The other two are plain sums, 20 + 5 and 10
  // + 2.
  EXPECT_EQ(player().getServantPackLimitNum(), 400);
  EXPECT_EQ(player().getRunePackLimitNum(), 25);
  EXPECT_EQ(player().getFriendLimitNum(), 12);

  CorpsTable::instance()->assign({{.LEGIONID = 1, .SKILL = 2, .EFFECT = 0, .SKILLID = 20},
                                  {.LEGIONID = 2, .SKILL = 2, .EFFECT = 1, .SKILLID = 21},
                                  {.LEGIONID = 3, .SKILL = 8, .EFFECT = 0, .SKILLID = 80}});
  // The array index is one below the number asked for: entry 1 answers for 2 and entry 7 for 8.
  player().CorpsSkills[1].Level = player().CorpsSkills[7].Level = 1;
  EXPECT_EQ(player().getCorpSkillAtHero(2), 21);
  EXPECT_EQ(player().getCorpSkillAtHero(8), 80);
  EXPECT_EQ(player().getCorpSkillAtHero(0), -1);
}

TEST_F(LogicPlayerTest, AServantsViewLooksUpItsJobAndPortrait) {
  HeroTable::instance()->assign({{.ID = 900001, .MODEL = 4}});
  ModelTable::instance()->assign({{.ID = 4, .HEAD = "headshow/ember.png", .JOB = 3}});
  player().ServantPack[2] = {.IdType = 900001, .HandSkillID = 11, .PassiveSkillID = 31};

  const LogicServant servant = player().getServant(2);
  // The job is found in two steps: the hero's `MODEL` 4 leads to the model row with `JOB` 3.
  EXPECT_EQ(servant.getJob(), 3);
  EXPECT_EQ(servant.getHeadShow(), "headshow/ember.png");
  EXPECT_THAT(servant.getSkills(), ElementsAre(11, -1, 31));
  // An index past the pack yields an empty view, with -1 as its id and 0 as its job.
  EXPECT_EQ(player().getServant(400).getId(), -1);
  EXPECT_EQ(player().getServant(400).getJob(), 0);
}

}  // namespace
