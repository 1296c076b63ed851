/*
 * Checks the draws behind a random shop and a prize board with a counter in place of chance, so
 * that each run gives the same rows. The helpers build table rows, the draws turn them into lists
 * of ids, and dealing spreads a prize list over eight cells. The order within the prize list
 * matters, because its last entry has a fixed cell.
 */
#include "Classes/screens/tilemap/RandomDraws.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Draws that walk through the candidates in turn, as a generator would in some order.
RandomDraws::RandValue cycling() {
  return [next = 0](int low, int high) mutable {
    // An empty range returns its low end, which also keeps the modulo below from dividing by zero.
    // The high end is exclusive: for 0 to 6 the values run 0, 1, 2, 3, 4, 5 and then 0 again.
    if (high <= low) return low;
    return low + next++ % (high - low);
  };
}

std::vector<MysteryshopElement> shop(std::initializer_list<int> ids) {
  std::vector<MysteryshopElement> rows;
  for (const int id : ids) rows.push_back({.SHOPID = id});
  return rows;
}

std::vector<RandomRewardsElement> prizes(std::initializer_list<int> qualities) {
  std::vector<RandomRewardsElement> rows;
  int id = 1;
  // Ids count up from 1 in list order, so an id in an expectation is the row's place in the list.
  for (const int quality : qualities) rows.push_back({.SHOPID = id++, .QUALITY = quality});
  return rows;
}

TEST(RandomDrawsTest, GoodsAreFourDistinctRowsAndNeverTheLast) {
  const std::vector<int> goods = RandomDraws::drawGoods(shop({1, 2, 3, 4, 5, 6, 7}), cycling());
  ASSERT_EQ(goods.size(), 4U);
  EXPECT_EQ(std::ranges::count(goods, 7), 0);
  std::vector<int> sorted = goods;
  std::ranges::sort(sorted);
  EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());
}

TEST(RandomDrawsTest, TooFewGoodsOfferWhatTheDrawCanReachInsteadOfLoopingForever) {
  EXPECT_THAT(RandomDraws::drawGoods(shop({1, 2, 3, 4}), cycling()), ElementsAre(1, 2, 3));
  EXPECT_THAT(RandomDraws::drawGoods(shop({}), cycling()), ElementsAre());
}

TEST(RandomDrawsTest, PrizesTakeEachQualityInItsNumberAfterTheEmptyCell) {
  const std::vector<int> list =
      RandomDraws::drawPrizes(prizes({1, 1, 1, 1, 2, 2, 2, 3, 4, 1}), cycling());
  ASSERT_EQ(list.size(), 8U);
  EXPECT_EQ(list.front(), 0);
  EXPECT_EQ(std::ranges::count(list, 10), 0) << "the last row is never drawn";
  EXPECT_EQ(list.back(), 9) << "the quality-4 prize comes last";
  // Row 8 is the sole row of quality 3, so it sits just before the quality-4 prize.
  EXPECT_EQ(list[6], 8);
}

TEST(RandomDrawsTest, TooFewPrizesLeaveCellsEmpty) {
  // One of quality 1 and none of 3; the last row cannot be drawn.
  const std::vector<int> list = RandomDraws::drawPrizes(prizes({1, 2, 2, 4, 3}), cycling());
  EXPECT_THAT(list, UnorderedElementsAre(0, 1, 2, 3, 4));
  const std::vector<int> cells = RandomDraws::dealCells(list, cycling());
  ASSERT_EQ(cells.size(), 8U);
  // The list brings one 0 and four prizes; the three cells left over are filled with 0 as well.
  EXPECT_EQ(std::ranges::count(cells, 0), 4);
  EXPECT_THAT(RandomDraws::dealCells(RandomDraws::drawPrizes({}, cycling()), cycling()),
              ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
}

TEST(RandomDrawsTest, TheLastPrizeOfTheListIsDealtToTheEighthCell) {
  const std::vector<int> cells = RandomDraws::dealCells({0, 11, 12, 13, 21, 22, 31, 41}, cycling());
  EXPECT_EQ(cells.back(), 41);
  EXPECT_THAT(cells, UnorderedElementsAre(0, 11, 12, 13, 21, 22, 31, 41));
}

}  // namespace
