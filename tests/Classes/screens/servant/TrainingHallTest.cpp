#include "Classes/screens/servant/FeedingRules.h"
#include "Classes/screens/servant/TrainingResult.h"
#include "tests/Classes/ui/servant/ServantTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// In the sample world a Pip brings 200 experience of its own and costs 200 coins; Corin is of
// rank B (100, 103, 112 to the next levels), gains 160 life and 32 attack a level, and the master
// levels end at 60.
constexpr int kPip = 900004;

class Feeding : public ServantTest {
 protected:
  Feeding() { player().BaseLevel = 40; }

  PBPlayerServantCoreWraper target(int level, int exp) const {
    PBPlayerServantCoreWraper corin{.Level = level, .IdType = kCorin, .Life = 1000, .Atk = 100};
    corin.CurLevelExp = exp;
    return corin;
  }
};

TEST_F(Feeding, TheForecastClimbsByEachLevelsNeedAndAnEmptyPlaceAddsNothing) {
  PBPlayerServantCoreWraper pip{.Level = 1, .IdType = kPip};
  pip.CurLevelExp = 30;
  const PBPlayerServantCoreWraper none{.IdType = -1};
  const auto forecast = FeedingRules::forecast(target(1, 0), std::vector{pip, none}, 40);
  EXPECT_EQ(forecast.addedExp, 230);
  EXPECT_EQ(forecast.level, 3);
  EXPECT_EQ(forecast.pool, 27);
  EXPECT_EQ(forecast.life, 1000 + 2 * 160);
  EXPECT_EQ(forecast.attack, 100 + 2 * 32);
  EXPECT_EQ(forecast.gold, 200);
  EXPECT_FALSE(forecast.beyond);
  EXPECT_FALSE(forecast.item);

  const auto nothing = FeedingRules::forecast(target(1, 50), {}, 40);
  EXPECT_EQ(nothing.level, 1);
  EXPECT_EQ(nothing.gold, 0);
}

TEST_F(Feeding, APoolThatCoversEveryLevelPredictsOnePastAHundredAndIsRefusedAfterTheCoins) {
  const PBPlayerServantCoreWraper pip{.Level = 1, .IdType = kPip};
  const auto forecast = FeedingRules::forecast(target(1, 2'000'000'000), std::vector{pip}, 40);
  EXPECT_EQ(forecast.level, 101);
  EXPECT_TRUE(forecast.beyond);

  player().MoneyCoin = 199;
  EXPECT_EQ(FeedingRules::refusalToFeed(player(), 0, 1, forecast), FeedingRules::Refusal::Coins);
  player().MoneyCoin = 200;
  EXPECT_EQ(FeedingRules::refusalToFeed(player(), 0, 1, forecast), FeedingRules::Refusal::Beyond);
  EXPECT_EQ(FeedingRules::refusalToFeed(player(), -1, 1, forecast),
            FeedingRules::Refusal::NoTarget);
  EXPECT_EQ(FeedingRules::refusalToFeed(player(), 0, 0, forecast),
            FeedingRules::Refusal::NoMaterials);
}

TEST_F(Feeding, TheAutomaticChoiceTakesEightFreeServantsOfLowGradeOtherThanTheTarget) {
  for (int index = 0; index < 14; ++index) own(index, kPip, index == 5 ? 2 : index % 2);
  player().BattleArrayGroup[1].BattleChar[0] = 3;
  player().Train[2].TrainServantIndex = 4;
  player().updateServantLock();
  EXPECT_THAT(FeedingRules::automaticMaterials(player(), 1), ElementsAre(0, 2, 6, 7, 8, 9, 10, 11));
  EXPECT_FALSE(FeedingRules::mayBeFed(player(), 20, 1)) << "an empty place";
}

TEST(TrainingResult, AnEntryFilledFromAnEmptyPlaceIsNewAndAnyOtherChangeRaised) {
  const auto changed = TrainingResult::compare(std::vector{1, 0, 5}, std::vector{1, 7, 6});
  EXPECT_THAT(changed.learnt, ElementsAre(7));
  EXPECT_THAT(changed.raised, ElementsAre(6));

  const auto closed = TrainingResult::compare(std::vector{1, -1, 5}, std::vector{1, 7, 5});
  EXPECT_THAT(closed.learnt, IsEmpty());
  EXPECT_THAT(closed.raised, ElementsAre(7));

  // Six remembered entries against the three current skills: only the three are compared.
  const auto longer = TrainingResult::compare(std::vector{1, 0, 5, 0, 0, 0}, std::vector{1, 0, 5});
  EXPECT_THAT(longer.learnt, IsEmpty());
  EXPECT_THAT(longer.raised, IsEmpty());
}

}  // namespace
