/*
 * Checks rules that work on plain table rows and numbers: prices and cooldowns of challenges, the
 * maps and rewards of a level, the conditions for rising, and the target count of a task. Tests
 * that need whole tables fill them first, since the rules look the rows up there.
 */
#include <gmock/gmock.h>

#include "cscommon/lookups/DanRules.h"
#include "cscommon/lookups/TaskRules.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using DanRulesTest = TablesTest;

TEST_F(DanRulesTest, ChallengesRiseInPriceToTheirCapAndTheCooldownCostsAStartedMinute) {
  const DanElement dan{.TIME = 300, .PRICE1 = 20, .PRICE2 = 10, .PRICE3 = 45};
  EXPECT_EQ(DanRules::challengePrice(dan, 0), 20);
  // Two earlier challenges make 20 + 2 * 10 = 40; nine would make 110, which PRICE3 holds at 45.
  EXPECT_EQ(DanRules::challengePrice(dan, 2), 40);
  EXPECT_EQ(DanRules::challengePrice(dan, 9), 45);

  EXPECT_EQ(DanRules::cooldownLeft(dan, 1000, 1100), 200);
  // Once the time is up the result may be zero or negative, so callers must test for <= 0.
  EXPECT_LE(DanRules::cooldownLeft(dan, 1000, 1300), 0);
  const int prices[][2] = {{1, 1}, {59, 1}, {60, 1}, {61, 2}, {300, 5}};
  for (const auto& [left, price] : prices) EXPECT_EQ(DanRules::cooldownPrice(left), price) << left;
}

TEST_F(DanRulesTest, ALevelPastEitherEndIsShownAsThatEnd) {
  const int shown[][2] = {{1, 1}, {7, 7}, {10, 10}, {11, 10}, {2147483647, 10}, {0, 1}, {-5, 1}};
  for (const auto& [synced, level] : shown)
    EXPECT_EQ(DanRules::shownLevel(synced), level) << synced;
}

TEST_F(DanRulesTest, ALevelHasTheSixMapsAtItsPlaceAndItsRewardsFromTheLastRowOnItsFirstMap) {
  std::vector<RamdonbattleElement> rows;
  for (int id = 1; id <= 8; ++id) rows.push_back({.RANDOMBATTLEID = id, .MAP = 100 + id});
  // Rows 1 and 8 now share map 101, which shows that the last match supplies the rewards.
  rows[7].MAP = 101;
  RamdonbattleTable::instance()->assign(rows);

  const auto first = DanRules::levelMaps(1);
  ASSERT_EQ(first.size(), 6U);
  EXPECT_EQ(first[0]->RANDOMBATTLEID, 1);
  EXPECT_EQ(first[5]->RANDOMBATTLEID, 6);
  // Level 2 starts at the seventh row, and only 8 - 6 = 2 rows remain, so a level can have fewer
  // than six maps.
  EXPECT_EQ(DanRules::levelMaps(2).size(), 2U) << "the table ends";
  EXPECT_TRUE(DanRules::levelMaps(0).empty());

  EXPECT_EQ(DanRules::rewardRow({.DEKARON1 = 101})->RANDOMBATTLEID, 8);
  EXPECT_EQ(DanRules::rewardRow({.DEKARON1 = 7}), nullptr);
}

TEST_F(DanRulesTest, RisingTakesAllFourConditionsOfAKnownLevel) {
  DanTable::instance()->assign({{.ID = 1, .LEVEL = 5, .PRESTIGE = 10, .GOLD = 50}});
  const DanElement& dan = DanTable::instance()->getDanElement(1);
  // The values equal the demands exactly: reaching a limit is enough.
  const DanRules::Standing met{.level = 5, .prestige = 10, .diamonds = 50, .passed = true};
  EXPECT_TRUE(DanRules::upgradeConditions(dan, met).all());

  DanRules::Standing poor = met;
  poor.diamonds = 49;
  const DanRules::Conditions conditions = DanRules::upgradeConditions(dan, poor);
  EXPECT_TRUE(conditions.level && conditions.prestige && conditions.passed);
  EXPECT_FALSE(conditions.diamonds);
  // Level 2 has no row, and even a player who meets the demands of level 1 must not rise to it.
  EXPECT_FALSE(DanRules::upgradeConditions(DanTable::instance()->getDanElement(2), met).all());
}

TEST_F(DanRulesTest, ATaskCountsToTheParameterThatItsKindOfGoalNames) {
  // The second and third parameters are always 20 and 30, so the result shows which one was read.
  // Kind 11 chooses by the first parameter: 1 reads the second, 2 the third, and 4 gives no
  // target.
  const struct {
    int kind, first;
    std::optional<int> target;
  } cases[] = {{1, 0, 30},           {2, 10, 10}, {3, 0, 20},
               {11, 1, 20},          {11, 2, 30}, {11, 4, std::nullopt},
               {14, 1, 1},           {14, 3, 30}, {14, 0, std::nullopt},
               {15, 0, std::nullopt}};
  for (const auto& c : cases) {
    const TaskElement task{
        .CONDITIONTYPE = c.kind, .TASKPARA1 = c.first, .TASKPARA2 = 20, .TASKPARA3 = 30};
    EXPECT_EQ(TaskRules::targetOf(task), c.target) << c.kind << " " << c.first;
  }
}

}  // namespace
