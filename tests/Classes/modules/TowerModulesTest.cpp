/*
 * Checks how two tower modules turn arguments into request fields, and the prize queue of the
 * trial tower. The arguments are plain integers that the compiler cannot tell apart, so the tests
 * mostly use different numbers to catch a swapped or shifted field.
 */
#include <gmock/gmock.h>

#include "Classes/modules/RandomTowerModule.h"
#include "Classes/modules/TrialTowerModule.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

class TowerModulesTest : public PlayerTest {
 protected:
  TowerModulesTest() {
    // Prizes queued by an earlier test would otherwise be popped here, as the module outlives the
    // fixture.
    m_trial.dropBattlePrizes();
    m_trial.initialize();
  }

  // Used just for sending in these tests, so it is not initialized like the trial tower, whose
  // handler must be there to receive prizes.
  RandomTowerModule& m_random = *RandomTowerModule::instance();
  TrialTowerModule& m_trial = *TrialTowerModule::instance();
};

TEST_F(TowerModulesTest, RandomTowerRequestsFillTheirFieldsAsTheServerReadsThem) {
  const auto task =
      sent<CSRandomTowerCompleteTaskWraper>(m_random.requestRandomTowerKeepCompleteTask(2, 3));
  // The arguments are 2 and 3, yet the task arrives as 2. A change that passes the 3 through
  // unaltered fails here.
  EXPECT_EQ(std::pair(task.TowerIndex, task.TaskId), std::pair(2, 2));
  // The arguments come in the opposite order of the message's fields.
  const auto buff = sent<CSRandomTowerAddBuffWraper>(m_random.requestRandomTowerAddBuff(1, 40));
  EXPECT_EQ(std::pair(buff.buffId, buff.Tower), std::pair(40, 1));
  const auto event =
      sent<CSRandomTowerKeepEventWraper>(m_random.requestRandomTowerKeepTriggerEvent(0, 1, 7));
  EXPECT_EQ(std::tuple(event.Tower, event.Level, event.EventId), std::tuple(0, 1, int64_t{7}));
  const auto level =
      sent<CSRandomTowerFinishLevelWraper>(m_random.requestClearanceRandomLevel(3, 4));
  EXPECT_EQ(std::pair(level.TowerIndex, level.LevelIndex), std::pair(3, 4));
  const auto reward = sent<CSRandomClearanceEventRewardWraper>(
      m_random.requestRandomTowerClearanceEventReward(3011, 1));
  // The map comes first and the flag second, here in the same order as the arguments.
  EXPECT_EQ(std::pair(reward.mapId, reward.isClearance), std::pair(3011, 1));
  EXPECT_EQ(sent<CSRandomTowerFinishNotDeadMonsterWraper>(
                m_random.requestRandomTowerKeepNotDeadMonster(1, 2, 5)),
            (CSRandomTowerFinishNotDeadMonsterWraper{.Tower = 1, .Level = 2, .Monster = 5}));
  // Six requests were sent above, and each opens one wait.
  EXPECT_EQ(m_frontend.waits.size(), 6u);
}

TEST_F(TowerModulesTest, TrialTowerRequestsAndPrizes) {
  EXPECT_EQ(sent<CSTrialTowerResetWraper>(m_trial.requestResetTrialTower(2)).TowerIndex, 2);
  EXPECT_EQ(sent<CSTrialTowerFinishMonsterWraper>(m_trial.requestFinishTrialTowerMonster(1, 0, 4)),
            (CSTrialTowerFinishMonsterWraper{.Tower = 1, .Level = 0, .Monster = 4}));
  // A negative id is passed on unchanged and not refused on this side.
  EXPECT_EQ(sent<CSTrialTowerFinishTowerWraper>(m_trial.requestFinishTrialTowerTower(-1)).TowerId,
            -1);

  receive(SCNoticeTrialTowerPrizeWraper{.Prize = {.Coin = 1}});
  receive(SCNoticeTrialTowerPrizeWraper{.Prize = {.Coin = 2}});
  PBBattlePrizeWraper prize;
  ASSERT_TRUE(m_trial.popBattlePrize(prize));
  EXPECT_EQ(prize.Coin, 1);
  // The second prize is still queued at this point, so the failed pop below shows that dropping
  // removed it.
  m_trial.dropBattlePrizes();
  EXPECT_FALSE(m_trial.popBattlePrize(prize));
}

}  // namespace
