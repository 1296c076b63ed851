#include "cscommon/base/SysRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Seeded with 0, the 48-bit generator yields 366850414, 1610402240, 206956554, 1869309841.
TEST(SysRandom, DrawsOnceForEachValueAsTheServerDoes) {
  srand48(0);
  EXPECT_EQ(SysRandom::randValue(5, 5), 5);
  EXPECT_EQ(SysRandom::randRangePick({0, 0}), -1);
  EXPECT_EQ(SysRandom::randRangePick({3, -1}), -1);
  EXPECT_EQ(SysRandom::randRangePick({}), -1);

  EXPECT_EQ(SysRandom::randValue(100, 200), 114);
  EXPECT_EQ(SysRandom::randValue(100, 0), 140);
  EXPECT_EQ(SysRandom::randRangePick({4, 0, 1, 5}), 2);
  EXPECT_FALSE(SysRandom::checkRandRate(841));
}

}  // namespace
