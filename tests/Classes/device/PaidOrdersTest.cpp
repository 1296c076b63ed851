/*
 * Keeps, lists and forgets orders through the static functions of PaidOrders. Their shared state
 * is orders.xml in a temporary home, so the test can read the file or replace its text between
 * calls.
 */
#include "Classes/device/PaidOrders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/Classes/device/TemporaryHome.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Order = PaidOrders::Order;

TEST(PaidOrders, AreKeptInTheirFileUntilForgottenEachWhole) {
  const TemporaryHome home;
  // The comma belongs to the test: a value is stored as amount, way and name with commas between,
  // so the name must keep its own.
  const Order card{.id = "42_900#7#1#300", .amount = 6, .payWayId = 1, .payWayName = "card, gold"};
  const Order wallet{.id = "42_905#7#2#60", .amount = 1, .payWayId = 3, .payWayName = ""};
  EXPECT_THAT(PaidOrders::all(), IsEmpty());
  ASSERT_TRUE(PaidOrders::keep(wallet));
  ASSERT_TRUE(PaidOrders::keep(card));
  // The wallet was kept first, yet "42_900" is listed before "42_905".
  EXPECT_THAT(PaidOrders::all(), ElementsAre(card, wallet));

  PaidOrders::forget(wallet.id);
  PaidOrders::forget("never kept");
  EXPECT_THAT(PaidOrders::all(), ElementsAre(card));
  EXPECT_THAT(home.read("orders.xml").value(), testing::HasSubstr("card, gold"));

  // An entry that does not read as an order is passed over rather than sent half made.
  home.write("orders.xml", R"(<element key="a" value="6,1,card"/><element key="b" value="6"/>)");
  EXPECT_THAT(PaidOrders::all(), ElementsAre(Order{"a", 6, 1, "card"}));
}

}  // namespace
