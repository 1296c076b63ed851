/*
 * Checks the rules behind selling servants in bulk: grade names, the filter by grade and level,
 * the total price, the picker rows and the division of the list into rows of three. The fixture
 * supplies a price table in which grade 2 is missing on purpose of the total. Candidates are
 * copied out of the player's pack and passed to the rules, and indexes() reduces the answer to
 * pack indexes in their given order. The row test needs no player and runs without the fixture.
 */
#include <gmock/gmock.h>

#include "Classes/screens/servant/ServantSale.h"
#include "cscommon/tables/ServantTables.h"
#include "tests/Classes/ui/servant/ServantTest.h"

namespace {

using Row = std::pair<size_t, size_t>;
using testing::ElementsAre;

class ServantSales : public ServantTest {
 protected:
  ServantSales() { HeroPriceTable::instance()->assign({{0, 500}, {1, 2000}, {3, 8000}}); }
  static std::vector<int> indexes(const std::vector<LogicServant>& servants) {
    std::vector<int> found;
    for (const LogicServant& servant : servants) found.push_back(servant.getPackIndex());
    return found;
  }
};

// Steps restart with each colour: Blue is grade 3, so grade 5 is two steps above it. Past Gold the
// name is empty.
TEST_F(ServantSales, GradesAreNamedByTheirColourAndStep) {
  const std::pair<int, const char*> names[] = {{0, "White"},    {2, "Green+1"}, {5, "Blue+2"},
                                               {9, "Purple+3"}, {10, "Gold"},   {11, ""}};
  for (const auto& [tone, name] : names) EXPECT_EQ(ServantSale::toneName(tone), name) << tone;
}

// Both ends of the level range count, so levels 5 and 8 match while level 12 does not. A reversed
// range or a grade of -1 matches nobody. The total is three servants of grade 1 at 2000, one of
// grade 3 at 8000 and nothing for grade 2.
TEST_F(ServantSales, TheListIsOfTheGradeAndLevelRangeAndItsTotalCountsMissingPricesAsNone) {
  own(3, kCorin, 1, 5);
  own(4, kCorin, 1, 12);
  own(5, kCorin, 3, 8);
  own(6, kCorin, 2, 8);
  own(7, kCorin, 1, 8);
  std::vector<LogicServant> candidates;
  for (const int index : {3, 4, 5, 6, 7}) candidates.push_back(player().getServant(index));

  EXPECT_THAT(indexes(ServantSale::matching(candidates, 1, 5, 8)), ElementsAre(3, 7));
  EXPECT_THAT(indexes(ServantSale::matching(candidates, 1, 9, 8)), ElementsAre());
  EXPECT_THAT(indexes(ServantSale::matching(candidates, -1, 1, 100)), ElementsAre());
  EXPECT_EQ(ServantSale::totalPrice(candidates), 2000 * 3 + 8000 + 0);
  EXPECT_TRUE(ServantSale::isEqualTwoVector({}, {}));
  EXPECT_FALSE(
      ServantSale::isEqualTwoVector(candidates, ServantSale::matching(candidates, 1, 1, 99)));
}

// Two rows come before the values and two after them, so the first value is at index 2. The
// prompt's value is out of reach for its own picker: a lowest level of 1000 or a highest of -1
// lets no servant through. The grade picker lists its 11 grades whatever range is passed.
TEST_F(ServantSales, PickersHoldAPromptAndBlanksThatMatchNobody) {
  const auto rows = [](ConditionType type, int from, int to) {
    std::vector<std::pair<ConditionType, int>> found;
    for (const auto& row : ServantSale::pickerRows(type, from, to))
      found.emplace_back(row.type, row.value);
    return found;
  };
  using enum ConditionType;
  EXPECT_THAT(
      rows(LowestLevel, 3, 4),
      ElementsAre(std::pair(Blank, 1000), std::pair(Prompt, 1000), std::pair(LowestLevel, 3),
                  std::pair(LowestLevel, 4), std::pair(Blank, 1000), std::pair(Blank, 1000)));
  EXPECT_EQ(rows(HighestLevel, 1, 1)[1], std::pair(Prompt, -1));
  EXPECT_EQ(rows(Tone, 0, 0).size(), 2 + 11 + 2);
}

// The end passed in is exclusive, while the pairs returned include their last index. Item 20 is
// the third of the row 18 to 20, so a page starting there opens with a row of one and goes on with
// 21 to 23. An empty page has no rows.
TEST(ServantSaleRows, RowsOfThreeAreCountedOverTheWholeListSoAPageMayOpenMidRow) {
  EXPECT_THAT(ServantSale::rowsOf(0, 7), ElementsAre(Row{0, 2}, Row{3, 5}, Row{6, 6}));
  EXPECT_EQ(ServantSale::rowsOf(0, 20).back(), (Row{18, 19}));
  EXPECT_THAT(ServantSale::rowsOf(20, 24), ElementsAre(Row{20, 20}, Row{21, 23}));
  EXPECT_THAT(ServantSale::rowsOf(5, 5), ElementsAre());
}

}  // namespace
