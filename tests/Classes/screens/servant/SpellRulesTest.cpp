/*
 * Checks the rules for spells: how a random number becomes a spell, which spells are listed as
 * owned, how servants are ordered for them, and how points are split. The rules are called
 * directly, without opening a screen. The fixture is needed for the servants, which are placed in
 * the player's pack and read back as LogicServant before sorting.
 */
#include "Classes/screens/servant/SpellRules.h"

#include <algorithm>
#include <numeric>

#include "tests/Classes/ui/servant/ServantTest.h"

using testing::ElementsAre;
using testing::Field;

namespace {

class SpellRulesTest : public ServantTest {};

TEST_F(SpellRulesTest, TheDrawnIdIsOneOfTheEighteenEvenly) {
  EXPECT_EQ(SpellRules::spellIdOf(0), 1020001);
  EXPECT_EQ(SpellRules::spellIdOf((1L << 31) - 1), 1020018) << "the product needs 64 bits";
  // 2^31 / 18 is cut off, so nine of these parts fall just short of the middle of the range.
  // Scaled to 18 that is just under 9, which is cut to offset 8 and gives 1020009.
  EXPECT_EQ(SpellRules::spellIdOf((1L << 31) / 18 * 9), 1020009);
  EXPECT_EQ(SpellRules::effectText(3, 40), "Armour+40");
  EXPECT_EQ(SpellRules::effectText(8, 40), "");
}

// Ids of -1 and 0 both mark an empty slot. The last two arguments name a spell and the count it
// has left: with 0 left it is dropped although its slot still says 1, and with 1 left it stays.
TEST_F(SpellRulesTest, EmptySlotsAreSkippedAndASpentSpellDropped) {
  const std::vector<PBSpellDataWraper> slots = {
      {.Id = 1020004, .Count = 2}, {.Id = -1}, {.Id = 0}, {.Id = 1020001, .Count = 1}};
  const auto ids = [](const auto& owned) {
    std::vector<int> found;
    for (const auto& entry : owned) found.push_back(entry.id);
    return found;
  };
  EXPECT_THAT(ids(SpellRules::ownedSpells(slots, -1, 0)), ElementsAre(1020004, 1020001));
  EXPECT_THAT(ids(SpellRules::ownedSpells(slots, 1020001, 0)), ElementsAre(1020004));
  EXPECT_THAT(ids(SpellRules::ownedSpells(slots, 1020004, 1)), ElementsAre(1020004, 1020001));
}

// Servant 0 leads both lists, although it is neither the weakest nor the strongest. Servant 1 has
// the highest level but the lower grade, so grade is compared first. Servants 2 and 3 are equal,
// and the stable sort keeps them as they were passed in, 3 before 2; a rule that broke ties by
// pack index would show here.
TEST_F(SpellRulesTest, TheOrdersAreStrictWithTheFamilyServantFirst) {
  own(0, kCorin, 1, 5);
  own(1, kCorin, 0, 9);
  own(2, kCorin, 1, 3);
  own(3, kCorin, 1, 3);
  std::vector<LogicServant> servants;
  for (const int index : {3, 2, 1, 0}) servants.push_back(player().getServant(index));
  for (const auto& servant : servants) {
    EXPECT_FALSE(SpellRules::weakestFirst(servant, servant));
    EXPECT_FALSE(SpellRules::strongestFirst(servant, servant));
  }
  const auto order = [&](auto rule) {
    auto sorted = servants;
    std::ranges::stable_sort(sorted, rule);
    std::vector<int> indices;
    for (const auto& servant : sorted) indices.push_back(servant.getPackIndex());
    return indices;
  };
  EXPECT_THAT(order(SpellRules::weakestFirst), ElementsAre(0, 1, 3, 2));
  EXPECT_THAT(order(SpellRules::strongestFirst), ElementsAre(0, 3, 2, 1));
}

// The split is random, hence the repeated draws. The sum alone would also accept 25 and -5, so
// each share is checked for its sign as well.
TEST_F(SpellRulesTest, ASplitHandsOutTwentyPoints) {
  for (int draw = 0; draw < 50; ++draw) {
    const auto split = SpellRules::randomSplit();
    EXPECT_EQ(std::accumulate(split.begin(), split.end(), 0), 20);
    EXPECT_TRUE(std::ranges::all_of(split, [](int points) { return points >= 0; }));
  }
}

}  // namespace
