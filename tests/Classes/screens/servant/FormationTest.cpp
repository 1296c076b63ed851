/*
 * Checks the line-up rules without a stage or tables: where a tapped newcomer goes, which drags
 * are refused, and which tip explains a closed place. formation() builds each line-up from a short
 * picture and two limits, so a case can be read at a glance. Slots 0 to 5 are the field and 6 to 9
 * the bench.
 */
#include "Classes/screens/servant/Formation.h"

#include <gtest/gtest.h>

namespace {

using enum Formation::Refusal;

/// A line-up from a picture: the six field slots, a blank, the four bench slots. A digit is a pack
/// index and a dot an empty slot.
Formation formation(std::string picture, int fieldLimit, int benchLimit) {
  // Blanks are dropped first, so the picture's characters line up with the ten slots. A picture
  // that is too short makes at() throw.
  std::erase(picture, ' ');
  Formation result{.slots = {}, .fieldLimit = fieldLimit, .benchLimit = benchLimit};
  for (size_t slot = 0; slot < result.slots.size(); ++slot) {
    result.slots[slot] = picture.at(slot) == '.' ? -1 : picture[slot] - '0';
  }
  return result;
}

// A tap puts at most five on the field. In the third case five already stand there, so the open
// slot 0 is passed over, and with bench slot 6 taken the newcomer gets 7. The last case, with no
// slot open at all, gives neither a slot nor a refusal.
TEST(Formation, ATapFillsFiveFieldSlotsAndThenTheBench) {
  const struct {
    const char* lineUp;
    int fieldLimit, benchLimit;
    Formation::Placement expected;
  } cases[] = {
      {"0.1... ....", 4, 0, {.slot = 1}},
      {"0123.. ....", 4, 2, {.refusal = FieldFull}},
      {".01234 5...", 6, 4, {.slot = 7}},
      {"01234. ....", 6, 0, {.refusal = BenchFull}},
      {"01234. .5.6", 5, 2, {.refusal = BenchFull}},
      {"0123.. 5678", 5, 4, {.slot = 4}},
      {"01234. 5678", 6, 4, {.refusal = FieldFull}},
      {"012345 678.", 6, 4, {.refusal = FieldFull}},
      {"012345 6789", 6, 4, {}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(formation(test.lineUp, test.fieldLimit, test.benchLimit).placeNewcomer(),
              test.expected)
        << test.lineUp;
  }
}

// The captain stands in slot 0 and may change places within the field, but neither it nor a bench
// servant swapped with it may cross over. A swap of two servants leaves the counts as they are, so
// 1 to 6 passes even with the bench at its limit of 1. Moving 1 to the empty slot 7 would make two
// on the bench and needs a limit of 2.
TEST(Formation, ADragKeepsTheCaptainOnTheFieldAndTheCountsWithinTheirLimits) {
  const struct {
    int from, to;
    int fieldLimit, benchLimit;
    std::optional<Formation::Refusal> expected;
  } cases[] = {
      {0, 5, 3, 1, {}},           {0, 1, 3, 1, {}},           {0, 7, 6, 4, FixedServant},
      {0, 6, 6, 4, FixedServant}, {6, 0, 6, 4, FixedServant}, {1, 6, 3, 1, {}},
      {6, 9, 3, 1, {}},           {1, 7, 3, 1, BenchFull},    {1, 7, 3, 2, {}},
      {6, 5, 3, 1, FieldFull},    {6, 5, 4, 1, {}},
  };
  for (const auto& test : cases) {
    const Formation team = formation("012... 3...", test.fieldLimit, test.benchLimit);
    EXPECT_EQ(team.refusalToMove(test.from, test.to), test.expected)
        << test.from << " to " << test.to;
  }
}

// With the field limit at 6 or the bench limit at 4 no place is left to open, so the tip is empty.
TEST(Formation, TheTipNamesThePlaceThatIsStillClosed) {
  EXPECT_EQ(formation("0..... ....", 2, 0).tipKey(FieldFull), "wu_fa_shang_zhen_di_san_shou_fa");
  EXPECT_EQ(formation("0..... ....", 2, 0).tipKey(BenchFull), "wu_fa_shang_zhen_di_yi_ti_bu");
  EXPECT_EQ(formation("0..... ....", 6, 2).tipKey(FieldFull), "");
  EXPECT_EQ(formation("0..... ....", 2, 4).tipKey(BenchFull), "");
}

}  // namespace
