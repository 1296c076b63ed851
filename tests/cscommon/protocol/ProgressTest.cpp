/*
 * Checks the packed forms of a player's progress: checkpoint bits, guide steps of one byte each,
 * and fight counts of one byte each. The setters change the caller's storage in place, and the
 * getters read the same layout back. Strings grow on demand, while the array of guide steps has a
 * fixed size and refuses a module outside it.
 */
#include <gmock/gmock.h>

#include <array>
#include <climits>

#include "cscommon/protocol/Progress.h"
#include "tests/cscommon/protocol/Hex.h"

namespace {

using testing::ElementsAre;

TEST(Progress, APassSetsOneBitAndGrowsTheState) {
  std::string state;
  Progress::markPassed(state, 2, 3, 2);
  Progress::markPassed(state, 2, 2, 1);
  // Both passes fall into byte 17, as bits 0 and 5 of 0x21, so the second call must add to the
  // byte and not replace it.
  EXPECT_EQ(state, hex("00", 17) + hex("21"));
  EXPECT_TRUE(Progress::isPassed(state, 2, 3, 2));
  EXPECT_FALSE(Progress::isPassed(state, 2, 3, 1));
  EXPECT_FALSE(Progress::isPassed(state, 2, 4, 1));
}

TEST(Progress, AnImpossibleCheckpointIsNeverPassed) {
  const std::array<int, 3> cases[] = {{-1, 1, 1}, {1, -1, 1}, {1, 1, 0},
                                      {1, 0, 5},  {1, 1, 40}, {INT_MAX, INT_MAX, 1}};
  for (const auto& [chapter, section, star] : cases) {
    std::string state;
    Progress::markPassed(state, chapter, section, star);
    EXPECT_EQ(state, "");
    // With all bits set, false can only come from refusing the checkpoint itself.
    EXPECT_FALSE(Progress::isPassed(hex("FF", 32), chapter, section, star));
  }
}

TEST(Progress, AGuideStepTouchesOnlyItsModulesByte) {
  std::array<int32_t, 2> steps = {0x04030201, 0};
  // The result is the index of the changed word, and a step keeps its low byte: 0x1234 is stored
  // as 0x34, and -1 as 0xFF.
  EXPECT_EQ(Progress::setGuideStep(steps, 2, 0x1234), 0);
  EXPECT_EQ(Progress::setGuideStep(steps, 5, -1), 1);
  EXPECT_EQ(Progress::setGuideStep(steps, 8, 200), 1);
  for (const int module : {0, -3, 9, INT_MIN}) {
    EXPECT_EQ(Progress::setGuideStep(steps, module, 7), std::nullopt);
    EXPECT_EQ(Progress::guideStep(steps, module), 0);
  }
  EXPECT_THAT(steps, ElementsAre(0x04033401, static_cast<int32_t>(0xC80000FF)));
  EXPECT_EQ(Progress::guideStep(steps, 8), 200);
}

TEST(Progress, FightCountsAreUnsignedBytesSixteenAChapter) {
  std::string counts;
  Progress::setFightCount(counts, 2, 3, 200);
  Progress::setFightCount(counts, 0, 1, 9);
  // Chapters and sections count from 1: (2 - 1) * 16 + (3 - 1) = 18 bytes come first. The write to
  // chapter 0 leaves no trace.
  EXPECT_EQ(counts, hex("00", 18) + hex("C8"));
  EXPECT_EQ(Progress::fightCount(counts, 2, 3), 200);
  EXPECT_EQ(Progress::fightCount(counts, 2, 4), 0);
  EXPECT_EQ(Progress::fightCount(counts, 1, 0), 0);
}

}  // namespace
