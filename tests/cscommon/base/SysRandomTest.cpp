/*
 * Holds SysRandom to exact values and to the exact number of draws it takes from the shared
 * lrand48 generator. Each test seeds the generator itself. The tests of Batch and Ahead make
 * single draws first, seed again, repeat them the faster way and compare both the values and the
 * next lrand48, which shows where the generator was left.
 */
#include "cscommon/base/SysRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Seeded with 0, the 48-bit generator yields 366850414, 1610402240, 206956554, 1869309841.
TEST(SysRandom, DrawsOnceForEachValueAsTheServerDoes) {
  srand48(0);
  // These four calls must not draw, or the next one would not get the first number of the seed.
  EXPECT_EQ(SysRandom::randValue(5, 5), 5);
  EXPECT_EQ(SysRandom::randRangePick({0, 0}), -1);
  EXPECT_EQ(SysRandom::randRangePick({3, -1}), -1);
  EXPECT_EQ(SysRandom::randRangePick({}), -1);

  // 366850414 % 100 is 14, added to 100. The next draw gives 40, added to the first bound though
  // the second is lower. Then 206956554 % 10 is 4, which passes the weights 4 and 0 and falls in
  // the third. The last draw ends in 841, and a rate equal to that fails.
  EXPECT_EQ(SysRandom::randValue(100, 200), 114);
  EXPECT_EQ(SysRandom::randValue(100, 0), 140);
  EXPECT_EQ(SysRandom::randRangePick({4, 0, 1, 5}), 2);
  EXPECT_FALSE(SysRandom::checkRandRate(841));
}

TEST(SysRandom, ABatchDrawsWhatSingleCallsWouldAndLeavesTheGeneratorThere) {
  for (const long seed : {0L, 1L, 0x7fff'ffffL}) {
    srand48(seed);
    std::vector<int> single;
    for (int draw = 0; draw < 40; ++draw) single.push_back(SysRandom::randValue(0, draw % 5 + 1));
    const long after = lrand48();

    srand48(seed);
    std::vector<int> batched;
    {
      // The block ends the batch before lrand48 is called again below.
      SysRandom::Batch draws;
      for (int draw = 0; draw < 40; ++draw) batched.push_back(draws.randValue(0, draw % 5 + 1));
    }
    EXPECT_EQ(batched, single) << seed;
    EXPECT_EQ(lrand48(), after) << seed;
  }
}

TEST(SysRandom, ABatchFillsWhatSingleDrawsWouldOfEveryLength) {
  for (const size_t length : {0, 1, 2, 7, 30, 32, 33, 70}) {
    srand48(5);
    std::vector<int> single(length);
    for (int& value : single) value = SysRandom::randValue();
    const long after = lrand48();

    srand48(5);
    std::vector<int> filled(length);
    // This batch lives only until the end of the statement, so it too is gone before the generator
    // is compared.
    SysRandom::Batch().fill(filled);
    EXPECT_EQ(filled, single) << length;
    EXPECT_EQ(lrand48(), after) << length;
  }
}

TEST(SysRandom, DrawsTakenAheadAreWhatSingleDrawsWouldBeAndLeaveTheGeneratorThere) {
  for (const size_t count : {size_t{0}, size_t{1}, size_t{30}, SysRandom::Ahead::kMost}) {
    srand48(9);
    std::vector<int> single(count);
    for (int& value : single) value = SysRandom::randValue();
    const long after = lrand48();

    srand48(9);
    const SysRandom::Ahead ahead = SysRandom::Ahead::take(count);
    EXPECT_EQ(lrand48(), after) << count;
    // Read after the generator has moved on, and out of order.
    for (size_t n = count; n-- > 0;) EXPECT_EQ(ahead[n], single[n]) << count << " " << n;
  }
}

TEST(SysRandom, AClampedDrawStaysBelowItsCount) {
  constexpr long kTopDraw = 0x7fff'ffff;
  // The index is the draw's share of 2^31 times the count, rounded down: 2^30 is half, and half of
  // 5 gives 2. 2^31 - 65 rounds down to 2^31 - 128 in single precision, so its share stays below
  // 1. A count of 0 gives 0.
  const struct {
    int count;
    long draw;
    int index;
  } cases[] = {
      {5, 0, 0},
      {5, 1L << 30, 2},
      // 2^31 - 1 rounds up to 2^31 in single precision: a share of 1.
      {5, kTopDraw, 4},
      {5, kTopDraw - 64, 4},
      {1, kTopDraw, 0},
      {0, kTopDraw, 0},
  };
  for (const auto& [count, draw, index] : cases) {
    EXPECT_EQ(SysRandom::clampedDraw(count, draw), index) << count << " " << draw;
  }
}

}  // namespace
