/*
 * Exercises the arena singleton from both ends: replies are delivered with receive and fetched
 * through its getters and pop functions, and requests are read back with sent by their sequence
 * number. The singleton keeps reports and queues between calls, so the fixture rebuilds it for
 * each test.
 */
#include "Classes/modules/ArenaModule.h"

#include <gtest/gtest.h>

#include "cscommon/protocol/Requests.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

class ArenaModuleTest : public PlayerTest {
 protected:
  ArenaModuleTest() {
    // Destroys and rebuilds the singleton in place, which drops the replies of earlier tests while
    // its address, and so the reference m_arena, stays good. The new object must then be
    // initialized before it is used.
    std::destroy_at(&m_arena);
    std::construct_at(&m_arena);
    m_arena.initialize();
  }

  ArenaModule& m_arena = *ArenaModule::instance();
};

TEST_F(ArenaModuleTest, AReportCountsOnlyOnceItNamesAnAttacker) {
  // The 7 is a marker: a refused getBattleReport must leave the caller's report as it was.
  SCBattleReportDetailWraper report{.ArenaIndex = 7};
  EXPECT_FALSE(m_arena.battleIsBack());
  EXPECT_FALSE(m_arena.getBattleReport(report));

  receive(SCBattleReportDetailWraper{.ArenaIndex = 2});
  // A report without an attacker still says that the battle is back, though there is nothing to
  // fetch.
  EXPECT_TRUE(m_arena.battleIsBack());
  EXPECT_FALSE(m_arena.getBattleReport(report));
  EXPECT_EQ(report.ArenaIndex, 7);

  receive(SCBattleReportDetailWraper{.ArenaIndex = 3, .AtkID = 40, .DeferName = "Ivo"});
  ASSERT_TRUE(m_arena.getBattleReport(report));
  EXPECT_EQ(report.ArenaIndex, 3);
  EXPECT_EQ(report.DeferName, "Ivo");
  m_arena.setBattleIsBack(false);
  EXPECT_TRUE(m_arena.getBattleReport(report)) << "the report stays";
}

TEST_F(ArenaModuleTest, PlayerDetailsComeOutInTheirOrderFromTwoQueues) {
  // The two kinds arrive mixed, yet 11 and 12 come out in order without 21 between them.
  receive(SCCompetitivePlayerInfoWraper{.PlayerID = 11});
  receive(SCArenaPlayerInfoWraper{.PlayerID = 21});
  receive(SCCompetitivePlayerInfoWraper{.PlayerID = 12});

  SCCompetitivePlayerInfoWraper opponent;
  EXPECT_EQ(m_arena.popPlayerInfo(opponent), ErrorCode::kSuccess);
  EXPECT_EQ(opponent.PlayerID, 11);
  EXPECT_EQ(m_arena.popPlayerInfo(opponent), ErrorCode::kSuccess);
  EXPECT_EQ(opponent.PlayerID, 12);
  EXPECT_EQ(m_arena.popPlayerInfo(opponent), ErrorCode::kFailure);
  // Popping an empty queue leaves the argument alone, so the previous answer is still there.
  EXPECT_EQ(opponent.PlayerID, 12);

  SCArenaPlayerInfoWraper card;
  EXPECT_EQ(m_arena.popArenaPlayerInfo(card), ErrorCode::kSuccess);
  EXPECT_EQ(card.PlayerID, 21);
  EXPECT_EQ(m_arena.popArenaPlayerInfo(card), ErrorCode::kFailure);
}

TEST_F(ArenaModuleTest, ABoostAfterTheEndOfItsPeriodStartsANewOne) {
  m_now = 5000;
  player().ArenaEhanceEndTime = 5000;
  // The end itself still belongs to the period: at 5000 NewRound is 0, at 5001 it is 1. Type is 1
  // for attack and 0 for life.
  EXPECT_EQ(sent<CSArenaEhanceWraper>(m_arena.ehanceArenaAtk()),
            (CSArenaEhanceWraper{.NewRound = 0, .Type = 1}));
  m_now = 5001;
  EXPECT_EQ(sent<CSArenaEhanceWraper>(m_arena.ehanceArenaLife()),
            (CSArenaEhanceWraper{.NewRound = 1, .Type = 0}));
}

TEST_F(ArenaModuleTest, LookUpsSendRealIdsWithAZeroHighWord) {
  // 0 and 0xFFFF'FFFF are not taken as player ids, so no request leaves.
  EXPECT_EQ(m_arena.requestPlayerInfo(0), ArenaModule::kNotSent);
  EXPECT_EQ(m_arena.requestCompetitivePlayerInfo(0xFFFF'FFFF), ArenaModule::kNotSent);
  EXPECT_EQ(sent<CSRequestArenaPlayerInfoWraper>(m_arena.requestPlayerInfo(1)).PlayerId, 1);
  // The top bit is set here. Widened through a signed 32-bit number, the id would turn negative
  // and its high word would fill with ones.
  EXPECT_EQ(
      sent<CSRequestCompetiyivePlayerInfoWraper>(m_arena.requestCompetitivePlayerInfo(0x8000'0001))
          .PlayerId,
      0x8000'0001);
  // The two refused look-ups opened no wait.
  EXPECT_EQ(m_frontend.waits.size(), 2);
}

TEST_F(ArenaModuleTest, EachRequestCarriesItsFields) {
  m_arena.arenaChallengeStrong(4, PBBattleArrayWraper{.CaptainIndex = 2});
  // The challenge is the first request of this test, so it is found under sequence number 1.
  const auto challenge = sent<CSArenaChallengeWraper>(1);
  EXPECT_EQ(challenge.Type, 4);
  EXPECT_EQ(challenge.BattleArray.CaptainIndex, 2);
  EXPECT_EQ(sent<CSArenaFetchScorePrizeWraper>(m_arena.requestScorePrize(3)).Index, 3);
  // Here a negative id is passed on unchanged.
  EXPECT_EQ(sent<CSCompetitiveSuccessAskWraper>(m_arena.requestCompetitiveSuccess(-5, 1)),
            (CSCompetitiveSuccessAskWraper{.DefPlayerID = -5, .Result = 1}));
  EXPECT_EQ(
      sent<CSCompetitiveScoreExchangeWraper>(m_arena.requestCompetitiveSocreExchange(6)).ExchangeID,
      6);
  EXPECT_GT(m_arena.checkOutHoldPrize(), 0);
}

}  // namespace
