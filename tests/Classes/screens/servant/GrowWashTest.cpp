/*
 * Checks how a wash draws new growth values, what it costs and how its chart is laid out. A roll
 * below 100 picks a tone, the tone picks a band between the low and top values, and a second
 * random number picks the value within that band. Random numbers are passed in, so the tests can
 * go through them in order and get the same result on each run. The fee test needs a table and so
 * has a fixture of its own.
 */
#include <gmock/gmock.h>

#include <set>

#include "Classes/screens/servant/GrowWash.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using testing::ElementsAre;

/// The values that a tone draws between `low` and `top`, over every random number.
std::set<int> drawable(int tone, int low, int top) {
  std::set<int> values;
  // Sixty is a multiple of 2 and of 3, the band lengths used below, so no value of a band is
  // missed.
  for (long r = 0; r < 60; ++r) {
    values.insert(GrowWash::calculateGrowTone(tone, low, top, [r] { return r; }).value);
  }
  return values;
}

// The rolls sit on both sides of each boundary: 8, 8 + 30 = 38, 78 and 98. Rolls outside 0 to 99
// fall to the last tone.
TEST(GrowWash, TonesAreDrawnEightThirtyFortyTwentyAndTwoInAHundred) {
  const std::pair<int, int> rolls[] = {{0, 0},  {7, 0},  {8, 1},  {37, 1}, {38, 2}, {77, 2},
                                       {78, 3}, {97, 3}, {98, 4}, {99, 4}, {-1, 4}, {100, 4}};
  for (const auto& [roll, tone] : rolls) EXPECT_EQ(GrowWash::randomTone(roll), tone) << roll;
}

TEST(GrowWash, FiveBandsOfWhichBandZeroStartsAtTheLowEnd) {
  // A span of 12: two bands of 3 and three of 2. One above band 0's end is never drawn.
  EXPECT_THAT(drawable(0, 10, 22), ElementsAre(10, 11, 12));
  EXPECT_THAT(drawable(1, 10, 22), ElementsAre(14, 15, 16));
  // Bands 0 and 1 take the remainder of 12 / 5, one each. Band 2 therefore starts after 3 + 3
  // values, at 10 + 7 = 17.
  EXPECT_THAT(drawable(2, 10, 22), ElementsAre(17, 18));
  EXPECT_THAT(drawable(4, 10, 22), ElementsAre(21, 22));
  // A span of 10: five bands of 2.
  EXPECT_THAT(drawable(0, 0, 10), ElementsAre(1, 2));
  // With no remainder, three bands of 2 lie below band 3, which starts at 7.
  EXPECT_THAT(drawable(3, 0, 10), ElementsAre(7, 8));
}

// The requested tone, 4, is ignored when the span is too small for five bands. From 5 to 8 the
// offset is r % 3, so r = 5 gives 7 with tone 2, and the top value 8 is not reached. With equal or
// reversed ends the random source must not be called at all.
TEST(GrowWash, BelowASpanOfFiveTheOffsetIsTheToneAndWithoutASpanTheLowEnd) {
  for (const long r : {0L, 1L, 2L, 5L}) {
    const GrowWash::Draw draw = GrowWash::calculateGrowTone(4, 5, 8, [r] { return r; });
    EXPECT_EQ(draw.value, 5 + r % 3);
    EXPECT_EQ(draw.tone, r % 3);
  }
  const auto never = []() -> long {
    ADD_FAILURE() << "nothing to draw from";
    return 0;
  };
  for (const auto& [low, top] : {std::pair{7, 7}, std::pair{9, 4}}) {
    const GrowWash::Draw draw = GrowWash::calculateGrowTone(3, low, top, never);
    EXPECT_EQ(draw.value, low);
    EXPECT_EQ(draw.tone, 0);
  }
}

class WashFees : public TablesTest {};

// A count of -1 is taken as no wash yet and leads to row 1. From the ninth wash on the row stays
// at 10. The second column of a row decides the currency: 1 is coins, and a missing row costs 0.
TEST_F(WashFees, EachWashCostsTheNextRowUpToTheTenthAndAMissingRowIsFree) {
  ResetGrowTable::instance()->assign({{1, 1, 1000}, {2, 1, 2000}, {10, 2, 50}});
  EXPECT_EQ(GrowWash::washRow(GrowWash::washCount(-1)), 1);
  EXPECT_EQ(GrowWash::washRow(GrowWash::washCount(1)), 2);
  EXPECT_EQ(GrowWash::washRow(9), 10);
  EXPECT_EQ(GrowWash::washRow(25), 10);

  const auto fee = [](int row) {
    const GrowWash::Fee fee = GrowWash::feeOf(row);
    return std::pair(fee.amount, fee.inCoins);
  };
  EXPECT_EQ(fee(2), std::pair(2000, true));
  EXPECT_EQ(fee(10), std::pair(50, false));
  EXPECT_EQ(fee(5), std::pair(0, false));
}

TEST(GrowWash, TheChartAndTheAnswerHaveNoZeroToDivideBy) {
  EXPECT_EQ(GrowWash::growthRatio(30, 0), 0);
  EXPECT_EQ(GrowWash::growthRatio(30, 60), 0.5f);
  EXPECT_EQ(GrowWash::calculatePoint(0.25f, {100, 100}, {200, 300}), (engine::Vec2{125, 150}));
  // Either sign is enough for a wash to count: a higher wash count, or less money at the same
  // count.
  EXPECT_TRUE(GrowWash::washCounted(0, 1, 5000, 5000));
  EXPECT_TRUE(GrowWash::washCounted(3, 3, 5000, 4000));
  EXPECT_FALSE(GrowWash::washCounted(3, 3, 5000, 5000));
}

TEST(GrowWash, TheChartRunsLifeAttackMagicCriticalDodgeWardArmour) {
  // Each button is stored at its own corner, so two attributes sharing a corner would leave an
  // empty name in the list and fail the comparison.
  std::vector<std::string_view> corners(std::size(kWashAttributes));
  for (const WashAttribute& attribute : kWashAttributes)
    corners[attribute.corner] = attribute.button;
  EXPECT_THAT(corners, ElementsAre("dybtn_hp", "dybtn_ad", "dybtn_ap", "dybtn_crt", "dybtn_dg",
                                   "dybtn_pf", "dybtn_df"));
}

}  // namespace
