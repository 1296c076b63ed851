#include "cscommon/lookups/MaterialShop.h"

#include <gtest/gtest.h>

namespace {

TEST(MaterialShop, TheGoodsAreDueOnlyOnceTheClockLeavesTheSlotOfTheLastRefresh) {
  const struct {
    int64_t base, last, now;
    bool due;
  } kCases[] = {
      {1000, 2700, 2799, false},                             // slot 0 for both
      {1000, 2700, 2800, true},                              // the first second of slot 1
      {1000, 2700, 9999, true},                              // a slot edge that was missed
      {1000, 2800, 4599, false}, {2701, 2700, 2800, false},  // a base above the last refresh
      {1000, 2900, 2800, false},                             // a last refresh after now
      {-1, 0, 1800, false},                                  // a negative base
      {0, 0, 0, false},
  };
  for (const auto& [base, last, now, due] : kCases) {
    EXPECT_EQ(MaterialShop::isDue(base, last, now), due) << base << ' ' << last << ' ' << now;
  }
}

TEST(MaterialShop, TheSecondsIntoASlotKeepTheSignOfAClockBeforeTheBase) {
  EXPECT_EQ(MaterialShop::secondsIntoSlot(1000, 2799), 1799);
  EXPECT_EQ(MaterialShop::secondsIntoSlot(1000, 2800), 0);
  EXPECT_EQ(MaterialShop::secondsIntoSlot(1000, 999), -1);
  EXPECT_EQ(MaterialShop::slotOf(4600, 1000), 2);
}

TEST(MaterialShop, AGoodsKeepsItsIdAndCountInTheTwoHalves) {
  using MaterialShop::Goods;
  EXPECT_EQ((Goods{1001001, 1}.entry()), 1001001LL << 32 | 1);
  const Goods padding = Goods::of(-1);
  EXPECT_EQ(padding.id, -1);
  EXPECT_EQ(padding.left, -1);
  const Goods sold = Goods::of(Goods{1002001, 0}.entry());
  EXPECT_EQ(sold.id, 1002001);
  EXPECT_EQ(sold.left, 0);
}

}  // namespace
