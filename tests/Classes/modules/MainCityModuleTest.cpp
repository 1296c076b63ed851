/*
 * Checks the requests that the city module sends and its queue of challenge prizes, which fills as
 * notices arrive and is emptied by popping or dropping.
 */
#include "Classes/modules/MainCityModule.h"

#include <gmock/gmock.h>

#include "cscommon/protocol/Requests.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

class MainCityModuleTest : public PlayerTest {
 protected:
  MainCityModuleTest() {
    // The module is a singleton, so prizes left by an earlier test would come out first here.
    m_city.dropBattlePrizes();
    m_city.initialize();
  }

  MainCityModule& m_city = *MainCityModule::instance();
};

TEST_F(MainCityModuleTest, SendsEachDanRequestWithItsFields) {
  EXPECT_EQ(sent<CSDanUpLevelWraper>(m_city.upDanLevel()), CSDanUpLevelWraper{});
  // Both prizes share one message; Type tells them apart, 0 for coins and 1 for diamonds.
  EXPECT_EQ(sent<CSDanFetchPrizeWraper>(m_city.fetchDanPrizeCoin()).Type, 0);
  EXPECT_EQ(sent<CSDanFetchPrizeWraper>(m_city.fetchDanPrizeDiamond()).Type, 1);
  EXPECT_EQ(sent<CSDanClearChallengeCDWraper>(m_city.requestClearDanChallengeCD()),
            CSDanClearChallengeCDWraper{});
  EXPECT_EQ(sent<CSDanChallengeSuccessWraper>(m_city.requestDanChallengeSuccess()),
            CSDanChallengeSuccessWraper{});
  EXPECT_EQ(sent<CSDanChallengeResetWraper>(m_city.requestChallengeReset(3002)).DanLevel, 3002);
  // The monster travels as a 16-bit number, sign and all.
  EXPECT_EQ(sent<CSChallengeFinishMonsterWraper>(m_city.requestChallengeFinishMonster(-2)).Monster,
            -2);
  // One wait for each of the seven requests above.
  EXPECT_EQ(m_frontend.waits.size(), 7u);
}

TEST_F(MainCityModuleTest, HandsOutChallengePrizesInArrivalOrderUntilNoneIsLeft) {
  receive(SCNoticeDanChallengePrizeWraper{.Prize = {.Exp = 1, .Coin = 10}});
  receive(SCNoticeDanChallengePrizeWraper{.Prize = {.Exp = 2, .Coin = 20}});
  PBBattlePrizeWraper prize;
  ASSERT_TRUE(m_city.popBattlePrize(prize));
  EXPECT_EQ(prize.Coin, 10);
  ASSERT_TRUE(m_city.popBattlePrize(prize));
  EXPECT_EQ(prize.Coin, 20);
  EXPECT_FALSE(m_city.popBattlePrize(prize));
  // A failed pop leaves its argument alone, so the caller must go by the result and not by the
  // content.
  EXPECT_EQ(prize.Coin, 20);

  receive(SCNoticeDanChallengePrizeWraper{.Prize = {.Coin = 30}});
  m_city.dropBattlePrizes();
  EXPECT_FALSE(m_city.popBattlePrize(prize));
}

}  // namespace
