/*
 * Tests the arena's rules as pure functions, without player, server or screen. Most tests run
 * through small tables or single calls chosen at the edges: the last value that still fits, the
 * first that does not, and zero or negative input.
 */
#include "Classes/screens/arena/ArenaRules.h"

#include <gmock/gmock.h>

namespace {

using namespace ArenaRules;
using testing::ElementsAre;

TEST(ArenaRulesTest, ZeroMeansTheHeldPlatformAndAnythingOutsideTheRowsNone) {
  const struct {
    int requested, held, expected;
  } kCases[] = {
      {0, -1, 0},           {0, 3, 3}, {2, 4, 2}, {0, 9, kNoPlatform}, {6, -1, kNoPlatform},
      {-1, -1, kNoPlatform}};
  for (const auto& [requested, held, expected] : kCases) {
    EXPECT_EQ(platformToSelect(requested, held, 6), expected) << requested << " " << held;
  }
  EXPECT_EQ(platformToSelect(0, -1, 0), kNoPlatform) << "no rows";
}

TEST(ArenaRulesTest, PricesRiseToTheirCapAndUnitsNeverDivideByNothing) {
  EXPECT_EQ(challengePrice(10, 10, 50, 0), 10);
  // 10 + 4 * 10 just meets the cap of 50; nine steps would give 100.
  EXPECT_EQ(challengePrice(10, 10, 50, 4), 50);
  EXPECT_EQ(challengePrice(10, 10, 50, 9), 50);

  const struct {
    // At least one unit is offered even if none can be paid for, and a ring price of zero or less
    // makes none affordable.
    int score, ring, offered, affordable;
  } kCases[] = {{250, 100, 2, 2}, {50, 100, 1, 0}, {250, 0, 1, 0}, {250, -5, 1, 0}};
  for (const auto& [score, ring, offered, affordable] : kCases) {
    EXPECT_EQ(unitsOnOffer(score, ring), offered) << score << "/" << ring;
    EXPECT_EQ(unitsAffordable(score, ring), affordable) << score << "/" << ring;
  }
}

TEST(ArenaRulesTest, ALongTextIsCutAfterItsLastWholeCharacter) {
  const std::string text = std::string(97, 'a') + "\xE2\x9A\x94" + "b";  // a three-byte sword
  // The sword fills bytes 98 to 100, so a limit of 99 would split it and it is dropped whole.
  EXPECT_EQ(cutToWholeCharacters(text, 99), std::string(97, 'a'));
  EXPECT_EQ(cutToWholeCharacters(text, 100), std::string(97, 'a') + "\xE2\x9A\x94");
  EXPECT_EQ(cutToWholeCharacters("short", 99), "short");
}

TEST(ArenaRulesTest, BoostsLastInSecondsUpToAMinuteAndThenInMinutes) {
  EXPECT_EQ(boostTimeText(59, "s", "m"), "59s");
  EXPECT_EQ(boostTimeText(60, "s", "m"), "60s");
  // 60 still counts as seconds. 125 / 60 is rounded down to 2.
  EXPECT_EQ(boostTimeText(125, "s", "m"), "2m");
  EXPECT_EQ(boostTimeText(-30, "s", "m"), "0s");
}

TEST(ArenaRulesTest, OnlyTheStepsThatThePercentagesReachedGiveBuffs) {
  const std::vector<BoostStep> steps = {{1, 10, 501}, {1, 20, 502}, {2, 10, 601}, {2, 20, 602}};
  // Each group gives only its highest step reached: 20 percent yields 602 without 601.
  EXPECT_THAT(boostBuffs(steps, 10, 20), ElementsAre(501, 602));
  EXPECT_THAT(boostBuffs(steps, 0, 0), ElementsAre());
}

TEST(ArenaRulesTest, APlaceReachesFourStepsOfATenthUpwards) {
  // Each step works on the rounded result before it: 90, 81, 72 (from 72.9), then 72 * 0.9 = 64.8,
  // so 64.
  EXPECT_THAT(reachablePlaces(100), ElementsAre(90, 81, 72, 64));
  EXPECT_THAT(reachablePlaces(23), ElementsAre(20, 18, 16, 14));
  EXPECT_THAT(reachablePlaces(5), ElementsAre(4, 3, 2, 1));
  EXPECT_THAT(reachablePlaces(2), ElementsAre(1, 0, 0, 0));
  EXPECT_THAT(reachablePlaces(0), ElementsAre(0, 0, 0, 0));
  EXPECT_TRUE(isReachable(23, 16));
  EXPECT_FALSE(isReachable(23, 17));
  // The list is filled up with 0, but 0 is no place to reach.
  EXPECT_FALSE(isReachable(1, 0));
}

TEST(ArenaRulesTest, TheLadderOpensWithTheOwnRowInView) {
  // The own row less 2, over the row count less 3.2. Row 20 would give 18 / 16.8 and is held at
  // 100.
  EXPECT_FLOAT_EQ(ladderJumpPercent(10, 20), 8.0f / 16.8f * 100);
  EXPECT_FLOAT_EQ(ladderJumpPercent(20, 20), 100);
  EXPECT_FLOAT_EQ(ladderJumpPercent(2, 20), 0);
}

TEST(ArenaRulesTest, ALeaderboardShowsFourRowsOrUpToTheOneAfterThePlayer) {
  const struct {
    int own;
    size_t entries, rows;
  } kCases[] = {{9, 30, 11}, {1, 30, 4}, {-1, 30, 4}, {29, 30, 30}, {-1, 2, 2}, {0, 0, 0}};
  for (const auto& [own, entries, rows] : kCases) {
    EXPECT_EQ(leaderboardRowsShown(own, entries), rows) << own << " of " << entries;
  }
}

}  // namespace
