/*
 * Checks the 64-bit masks that record progress in a tower: single bits, the mask of a level, and
 * whether a whole map is done. Numbers 0 to 62 have a bit of their own; the remaining ones tested,
 * negative ones included, share bit 63.
 */
#include "cscommon/lookups/TowerMasks.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr int64_t kTop = INT64_MIN;

TEST(TowerMasks, NumbersPastTheTopAndMissingOnesShareTheTopBit) {
  const struct {
    int number;
    int64_t bit;
  } cases[] = {{0, 1},      {3, 8},    {62, int64_t{1} << 62}, {63, kTop}, {64, kTop},
               {500, kTop}, {-1, kTop}};
  for (const auto& [number, bit] : cases) {
    EXPECT_EQ(TowerMasks::withBit(0, number), bit) << number;
    EXPECT_TRUE(TowerMasks::isSet(bit, number)) << number;
    // With just this bit cleared the number must read as unset, which shows that no other bit is
    // consulted.
    EXPECT_FALSE(TowerMasks::isSet(~bit, number)) << number;
  }
}

TEST(TowerMasks, ALevelWithoutAnEntryHasNothingSet) {
  const std::array<int64_t, 5> masks = {1, 2, 3, 4, 5};
  EXPECT_EQ(TowerMasks::levelMask(masks, 0), 1);
  EXPECT_EQ(TowerMasks::levelMask(masks, 4), 5);
  EXPECT_EQ(TowerMasks::levelMask(masks, 5), 0);
  EXPECT_EQ(TowerMasks::levelMask(masks, -1), 0);
}

TEST(TowerMasks, AMapIsDoneWhenEachOfItsMonstersIsDown) {
  constexpr int64_t kForty = (int64_t{1} << 40) - 1;
  EXPECT_TRUE(TowerMasks::allSet(kForty, 40));
  EXPECT_FALSE(TowerMasks::allSet(kForty & ~(int64_t{1} << 35), 40));
  // A map without monsters counts as done, since no bit is required.
  EXPECT_TRUE(TowerMasks::allSet(0, 0));
  // Monsters 63 and above count as one.
  EXPECT_TRUE(TowerMasks::allSet(-1, 70));
}

}  // namespace
