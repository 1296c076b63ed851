#include "Classes/screens/servant/FeedingRules.h"
#include "Classes/screens/servant/TrainingResult.h"
#include "tests/Classes/ui/servant/ServantTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// In the sample world a Pip brings 200 experience of its own and costs 200 coins; Corin is of
// rank B (100, 103, 112 to the next levels), has the class factor 50 for every stat, and the master
// levels end at 60.
constexpr int kPip = 900004;

class Feeding : public ServantTest {
 protected:
  Feeding() { player().BaseLevel = 40; }

  /// Corin grows 170 life and 40 AP a level, and nothing else.
  PBPlayerServantCoreWraper target(int level, int exp) const {
    PBPlayerServantCoreWraper corin{.Level = level, .IdType = kCorin, .Life = 1000, .Atk = 100};
    corin.CurLevelExp = exp;
    corin.Tone = corin.initalTone = 0;
    corin.Lifeadd = 170;
    corin.APadd = 40;
    corin.MPadd = corin.PDadd = corin.MDadd = corin.Critadd = corin.Dodgeadd = 0;
    return corin;
  }

  static StatPreview stats() { return StatPreview(player(), 1); }
};

TEST_F(Feeding, TheForecastClimbsByEachLevelsNeedAndAnEmptyPlaceAddsNothing) {
  PBPlayerServantCoreWraper pip{.Level = 1, .IdType = kPip};
  pip.CurLevelExp = 30;
  const PBPlayerServantCoreWraper none{.IdType = -1};
  const auto forecast = FeedingRules::forecast(target(1, 0), std::vector{pip, none}, 40, stats());
  EXPECT_EQ(forecast.addedExp, 230);
  EXPECT_EQ(forecast.level, 3);
  EXPECT_EQ(forecast.pool, 27);
  // As the server grows the stats: base 1335 life and 265 AP, each level's growth by 1.05.
  EXPECT_EQ(forecast.life, 1335 + 357);
  EXPECT_EQ(forecast.attack, 1692 / 4 + (265 + 84) + 125 + 150 + 125 + 320 + 210);
  EXPECT_EQ(forecast.gold, 200);
  EXPECT_FALSE(forecast.beyond);
  EXPECT_FALSE(forecast.item);

  const auto nothing = FeedingRules::forecast(target(1, 50), {}, 40, stats());
  EXPECT_EQ(nothing.level, 1);
  EXPECT_EQ(nothing.life, 1000);
  EXPECT_EQ(nothing.gold, 0);
}

TEST_F(Feeding, APoolThatCoversEveryLevelPredictsOnePastAHundredAndIsRefusedAfterTheCoins) {
  const PBPlayerServantCoreWraper pip{.Level = 1, .IdType = kPip};
  const auto forecast =
      FeedingRules::forecast(target(1, 2'000'000'000), std::vector{pip}, 40, stats());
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
