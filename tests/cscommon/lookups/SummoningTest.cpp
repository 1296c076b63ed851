/*
 * Checks how a guide step is unpacked from a list of 32-bit words, and which summoning kinds
 * exist. Groups count from 1 and four share a word, so group 5 is the lowest byte of the second
 * word.
 */
#include "cscommon/lookups/Summoning.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Summoning, AGroupsStepIsItsByteOfTheProgressLowestFirst) {
  const std::vector<int32_t> progress = {0x04030201, static_cast<int32_t>(0xff000063)};
  const struct {
    int group, step;
    // A group past the list reads as step 0, while group 0 or a negative one matches no step, not
    // even 0.
    bool holds;
  } kCases[] = {
      {1, 1, true},  {2, 2, true},   {4, 4, true},
      {4, 3, false}, {5, 99, true},  {8, 255, true},  // the top byte of a negative word
      {9, 0, true},  {9, 1, false},                   // past the list
      {0, 0, false}, {-3, 0, false},                  // no group
  };
  for (const auto& [group, step, holds] : kCases) {
    EXPECT_EQ(Summoning::isGuideStep(progress, group, step), holds) << group << ' ' << step;
  }
}

TEST(Summoning, OnlyTheThreeKindsPay) {
  EXPECT_EQ(Summoning::kindOf(2)->scrollItem, 1008003);
  EXPECT_EQ(Summoning::kindOf(3)->currency, &SyncedValues::MoneyFriendPoint);
  for (const int kind : {0, 4, -1}) EXPECT_EQ(Summoning::kindOf(kind), nullptr);
}

}  // namespace
