/*
 * Follows one seeded stream through the helpers, so a helper that draws once too often shifts the
 * results after it.
 */
#include "cscommon/battle/FixRandom.h"

#include <gtest/gtest.h>

#include <vector>

// With the seed 0 the draws are 38, 7719, 21238, 2437, 8855, 11797, 8365, 32285, 10450.
TEST(FixRandom, SpendsDrawsAsTheGameServerDoes) {
  FixRandom random;
  random.reset(0);
  EXPECT_EQ(random.rand(), 38);
  EXPECT_EQ(random.randValue(5, 5), 5);  // no draw
  EXPECT_EQ(random.rand(10, 110), 29);
  EXPECT_EQ(random.rand(5, 5), 5);  // a draw
  // The draw 2437 rolls 437, and a roll has to be below the rate.
  EXPECT_FALSE(random.checkRandRate(437));
  EXPECT_TRUE(random.checkRandRate(856));
  EXPECT_EQ(random.randRangePick(std::vector{7, 1, 2}), 1);
  // Without any weight the pick is the list's size, and a draw is still spent.
  EXPECT_EQ(random.randRangePick(std::vector{0, 0}), 2);
  EXPECT_EQ(random.randValue(), 32285);
}
