/*
 * Drives the shop's screens, and the rules behind them, from the outside. A test fills the lookup
 * tables and the player's record, opens a screen, feeds it taps and server answers, and then reads
 * the shown texts back from the stage. Tables, player and modules are shared objects, so their
 * rows have to be in place before the screen that reads them is created. The material shop's tests
 * also set the clock by hand and decode the refresh requests that reached the test server.
 */
#include "Classes/device/GameServerData.h"
#include "Classes/modules/EquipmentModule.h"
#include "Classes/screens/shop/BuyDiamondLayer.h"
#include "Classes/screens/shop/BuyGoodsTipsLayer.h"
#include "Classes/screens/shop/BuyRecharge.h"
#include "Classes/screens/shop/EquipmentShopLayer.h"
#include "Classes/screens/shop/Payment.h"
#include "Classes/screens/shop/Purchase.h"
#include "Classes/screens/shop/ShopLayer.h"
#include "Classes/screens/shop/VipProgress.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "cscommon/lookups/MaterialShop.h"
#include "cscommon/lookups/Packs.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ShopTables.h"
#include "engine/armature/Armature.h"
#include "tests/Classes/ui/goods/GoodsTest.h"

namespace {

using Shop = GoodsTest;

TEST_F(Shop, APaymentNamesThePlayerTheTimeAndTheServer) {
  GameServerData::instance()->setValue(Endpoint::kPaymentHost, "pay.example");
  player().BaseId = 42;
  const ChargeUCElement charge{.CHARGEID = 3, .RMB = 30, .DIAMOND = 600, .DIAMOND1 = 300};

  // The order id joins the player's id and the time, 42 and 900. The custom info appends the
  // server, 7, after a '#'.
  const Payment payment = Payment::of(charge, player(), 900, 7);
  EXPECT_EQ(payment.orderId, "42_900");
  EXPECT_EQ(payment.customInfo, "42_900#7");
  EXPECT_EQ(payment.notifyUrl, "http://pay.example:9999/gmc.php?ACT=uccallback");
  EXPECT_EQ(payment.diamonds, 600);

  // A charge whose id stands among the limited purchases counts as bought, so it yields DIAMOND1
  // (300) instead of DIAMOND (600). The id sits in slot 2 here, so the lookup may not stop at the
  // first slot.
  player().LimitedPurchaseID[2] = charge.CHARGEID;
  EXPECT_EQ(Payment::of(charge, player(), 900, 7).diamonds, 300);
}

TEST_F(Shop, VipProgressCountsBothTotalsAndSurvivesAMissingPrice) {
  VipprerogativeTable::instance()->assign({{.VIPID = 1, .PRICE = 300}, {.VIPID = 2, .PRICE = 0}});
  player().ChargeTotal = 150;
  player().DiamondFromGmChangeVipLevel = 50;
  // Both totals count towards the next level: 150 + 50 = 200 of the 300 that level 1 costs, which
  // leaves 100.
  EXPECT_EQ(VipProgress::of(player()).missingDiamonds, 100);
  // The price comes from the row after the player's level. Level 0 gives 200 * 100 / 300 = 66,
  // rounded down. Level 1 meets a price of 0 and level 2 has no next row, and both must give 0
  // rather than divide by zero. Level 15 reads as full although it has no next row either.
  for (const auto& [level, percent] : {std::pair(0, 66), {1, 0}, {2, 0}, {15, 100}}) {
    player().VipLevel = level;
    EXPECT_EQ(VipProgress::of(player()).percent, percent) << level;
  }
  player().VipLevel = 0;
  // 400 + 50 lies beyond the price of 300, and the missing amount stops at 0 instead of turning
  // negative.
  player().ChargeTotal = 400;
  EXPECT_EQ(VipProgress::of(player()).missingDiamonds, 0);
}

TEST_F(Shop, ABoughtChargeRelabelsTheLastOfferOfItsPlace) {
  // The price equals the id, so the text on the screen tells which offer a row came from.
  const auto offer = [](int id, int position) {
    return ChargeUCElement{
        .CHARGEID = id, .POSITION = position, .RMB = id, .LISTDES = "new", .LISTDES1 = "bought"};
  };
  // Offers 1 and 2 share place 2. Those at places 0 and 9 are expected to stay off the list.
  ChargeUCTable::instance()->assign({offer(1, 2), offer(2, 2), offer(3, 0), offer(4, 9)});
  ChargeTable::instance()->assign({{.CHARGEID = 1, .POSITION = 2}, {.CHARGEID = 4, .POSITION = 9}});
  // Charge 1 leads through ChargeTable to place 2, whose last offer is number 2, so that one gets
  // the "bought" text and offer 1 keeps "new". Charge 4 points at a place that is not listed, and
  // 77 has no row at all; neither may disturb the list.
  player().LimitedPurchaseID = {1, 4, 77};

  add(BuyDiamondLayer::create());
  EXPECT_EQ(textIn("ListView_buy"), "new ¥ 1 bought ¥ 2");
}

TEST_F(Shop, TheTopUpFollowsAStoreReceiptToItsVerdict) {
  PlayerModule::instance()->initialize();
  add(WaitRequestLayer::create());
  add(BuyDiamondLayer::create());
  // Nothing in the loop closes the box that verdict 1 opens, so the case that expects no text goes
  // first.
  for (const auto& [verdict, box] : {std::pair(0, ""), {1, "Your top-up has arrived."}}) {
    WaitRequestLayer::beginWaitNetRequest(5);
    Purchase::instance()->waitForMyServer(5);
    // The verdict arrives while wait 5 is still open. It has to be kept until that wait ends,
    // which is why the box is looked for both before and after endWaitNetRequest.
    receive(SCAppleChargeResultWraper{.Result = verdict});
    run(1);
    EXPECT_EQ(textIn("dylab_end"), "");

    WaitRequestLayer::endWaitNetRequest(5);
    run(1);
    EXPECT_EQ(textIn("dylab_end"), box);
    // Either verdict finishes the purchase; a state other than Idle would carry over into the next
    // round.
    EXPECT_EQ(Purchase::instance()->getPurchaseState(), Purchase::PurchaseState::Idle);
  }
}

TEST_F(Shop, TheGoodsDialogDescribesAnItemOrAPackAndAnswers) {
  // goodtype decides where item_id is looked up: 1 takes it as an item, 2 as a pack.
  CommonshopTable::instance()->assign(
      {{.shop_id = 1, .item_id = 1001001, .item_num = 10, .diamond_num = 20, .goodtype = 1},
       {.shop_id = 2, .item_id = 6, .item_num = 1, .diamond_num = 99, .goodtype = 2}});
  const struct {
    int shopId;
    std::string_view text;
    std::string_view button;
    bool agrees;
  } cases[] = {
      {1, "10 Whetstone Strengthens a piece of equipment. Price 20", "dybtn_buy", true},
      {2, "1 VIP 1 Pack A gift for reaching VIP 1. Price 99", "dybtn_close", false},
  };
  for (const auto& test : cases) {
    // Stays empty until the callback runs, so a dialog that closes without answering fails the
    // comparison for both buttons.
    std::optional<bool> agreed;
    add(BuyGoodsTipsLayer::create(test.shopId,
                                  [&](engine::Node* box) { agreed = UITipLayer::isOk(box); }));
    EXPECT_THAT(textIn("buycomfirm.json"), testing::StartsWith(std::string(test.text)));
    tap(test.button);
    EXPECT_EQ(agreed, test.agrees);
    EXPECT_EQ(stage().find("buycomfirm.json"), nullptr);
  }
}

TEST_F(Shop, TheReceiptListShowsStampedEntriesAndEmptiesOnlyTheFirstTwin) {
  // tm counts months from 0 and years from 1900, so 2 and 114 mean March 2014. The expected text
  // has no padding zeros.
  std::tm stamp{.tm_sec = 9, .tm_min = 8, .tm_hour = 7, .tm_mday = 5, .tm_mon = 2, .tm_year = 114};
  // Lets mktime find out whether daylight saving applies; the 0 left by the initializer would
  // claim that it does not and could shift the hour.
  stamp.tm_isdst = -1;
  // mktime reads the fields as local time, so the expected text needs timeText to format in local
  // time too.
  const auto time = static_cast<int32_t>(std::mktime(&stamp));
  EXPECT_EQ(BuyRecharge::timeText(time), "2014:3:5:7:8:9");

  // A reference into the player's record: the screen and the checks below work on the same
  // entries.
  auto& receipts = player().WaitAppleCheckItemList;
  // The twins share their receipt data and differ by one second, so the list's text shows which of
  // them is left. The entry with time 0 counts as an empty slot in spite of its data and must not
  // be listed.
  receipts[1] = {.ReceiptData = "twin", .ChargeID = 3, .time = time};
  receipts[2] = {.ReceiptData = "empty", .ChargeID = 3, .time = 0};
  receipts[4] = {.ReceiptData = "twin", .ChargeID = 3, .time = time + 1};
  BuyRecharge* screen = add(BuyRecharge::create());
  EXPECT_EQ(textIn("dylv_chargelist"), "Bought 2014:3:5:7:8:9 Bought 2014:3:5:7:8:10");

  screen->removeFromAppleChargeList("twin");
  // Emptying a slot means time 0 and ChargeID -1; the slot itself stays, and later entries do not
  // move up.
  EXPECT_EQ(receipts[1].time, 0);
  EXPECT_EQ(receipts[1].ChargeID, -1);
  EXPECT_EQ(receipts[4].ReceiptData, "twin");
  EXPECT_EQ(textIn("dylv_chargelist"), "Bought 2014:3:5:7:8:10");

  // When the server's own change has emptied the first twin already, the second stays.
  receipts[1] = {.ReceiptData = "twin", .ChargeID = 3, .time = time};
  screen->showAppleChargeList(receipts);
  // Slot 1 changes after the screen has drawn both twins. The removal therefore has to go by what
  // was drawn: a search of the current list would find slot 4 first and empty the wrong receipt.
  receipts[1] = {};
  screen->removeFromAppleChargeList("twin");
  EXPECT_EQ(receipts[4].ReceiptData, "twin");
  EXPECT_EQ(textIn("dylv_chargelist"), "Bought 2014:3:5:7:8:10");
}

TEST_F(Shop, TheShopSortsItsGoodsIntoTabsAndShowsSixRowsABounce) {
  std::vector<CommonshopElement> rows;
  // Ids run on across the calls: type 1 gets 1 to 13, type 0 gets 14, type 2 gets 15 to 44 and
  // type 6 gets 45.
  const auto goods = [&rows](int count, int type) {
    for (int n = 0; n < count; ++n) {
      rows.push_back({.shop_id = static_cast<int>(rows.size()) + 1,
                      .item_id = 1001001,
                      .item_num = 1,
                      .diamond_num = 5,
                      .type = type,
                      .goodtype = 1});
    }
  };
  goods(13, 1);
  goods(1, 0);
  goods(30, 2);
  goods(1, 6);
  CommonshopTable::instance()->assign(rows);

  // Type t belongs to tab t - 1. The goods of types 0 and 6 must not slip into a neighbouring tab,
  // so tab 0 still counts 13 and tab 4, for type 5, is empty.
  const auto tabs = ShopLayer::goodsByTab(rows);
  EXPECT_EQ(tabs[0].size(), 13);
  EXPECT_EQ(tabs[1].size(), 30);
  EXPECT_TRUE(tabs[4].empty());
  EXPECT_EQ(tabs[1].front().shop_id, 15);

  add(ShopLayer::create(SHOPTYPE::Common));
  auto& common = static_cast<engine::ListView&>(*stage().find("dylv_commonlist"));
  // Four goods make a row, so 13 need four rows, the last with a single cell.
  EXPECT_EQ(common.rowCount(), 4);
  tap("dyimg_skill");
  // 30 goods would fill eight rows, but the list starts with six.
  EXPECT_EQ(static_cast<engine::ListView&>(*stage().find("dylv_skilllist")).rowCount(), 6);
  // The list of the tab just left must stop taking touches.
  EXPECT_FALSE(common.isEnabled());
}

TEST_F(Shop, APackClaimedBeforeOrWhileTheShopIsOpenShowsItsMark) {
  CommonshopTable::instance()->assign(
      {{.shop_id = 51, .item_id = 6, .item_num = 1, .type = 5, .goodtype = 2},
       {.shop_id = 52, .item_id = 7, .item_num = 1, .type = 5, .goodtype = 2},
       {.shop_id = 53, .item_id = 8, .item_num = 1, .diamond_num = 9, .type = 5, .goodtype = 2}});
  // Marks the pack of the second row as claimed before the shop opens.
  player().BGetFirstRechargePack = Packs::claimedBit(7);
  ShopLayer* shop = add(ShopLayer::create(SHOPTYPE::Pack));
  // Each cell's mark, in the order of the goods.
  const auto marks = [] {
    std::string shown;
    std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
      // Hidden marks are written down too, so the string has one character for each mark found and
      // its position names the cell.
      if (node.name() == "dyimg_get") shown += node.isShownOnStage() ? '+' : '-';
      for (const engine::Node* child : node.children()) visit(*child);
    };
    visit(*stage().find("dylv_pack"));
    return shown;
  };
  EXPECT_EQ(marks(), "-+-");
  // The two packs without a diamond price show their VIP level in its place.
  EXPECT_EQ(textIn("dylv_pack"), "1 VIP 1 Pack VIP 1 1 VIP 3 Pack VIP 3 1 VIP 6 Pack Price 9");

  // The claim bits stay as they were: the open screen sets the mark from the goods it is handed.
  shop->ChangePackGet(CommonshopTable::instance()->getCommonshopElement(51));
  EXPECT_EQ(marks(), "++-");
}

// A player whose material shop was last refreshed 900 seconds into a slot of 1800, with one free
// refresh left and three known goods. Tests move m_now, and a frame has to run before the screen
// reacts to it.
class MaterialShopTest : public GoodsTest {
 protected:
  static constexpr int64_t kBase = 1'700'000'000;

  MaterialShopTest() {
    // EXPECT rather than ASSERT, because googletest's fatal assertions return from the function
    // and cannot be used in a constructor.
    EXPECT_TRUE(CF_TableData::instance()->loadTable("content/table/", "eighth"));
    EXPECT_TRUE(CF_TableData::instance()->loadTable("content/table/", "optional"));
    EquipmentModule::instance()->initialize();
    player().FirstShopRefreshTime = kBase;
    player().LastShopRefreshTime = kBase + 900;
    player().FreeShopRefreshTimes = 1;
    player().MoneyDiamond = 1000;
    // Entries of 0 and -1 both stand for no goods and give no cell. In a Goods the second number
    // tells whether it can still be bought, so the one with 0 appears as sold.
    player().DynamicShopItems.fill(0);
    player().DynamicShopItems[0] = MaterialShop::Goods{1001001, 1}.entry();
    player().DynamicShopItems[1] = MaterialShop::Goods{1002001, 0}.entry();
    player().DynamicShopItems[2] = -1;
    player().DynamicShopItems[3] = MaterialShop::Goods{1003001, 1}.entry();
  }

  void at(int64_t secondsAfterBase) {
    m_now = kBase + secondsAfterBase;
    run(1.0f / 60);
  }

  // Returns the refreshes sent since the test began, not just the new ones, so the expected sizes
  // add up within a test.
  std::vector<CSDynamicShopRefreshWraper> refreshesSent() {
    std::vector<CSDynamicShopRefreshWraper> sent;
    m_server.poll();
    for (const auto& request : m_server.requests()) {
      if (request.kind != CSDynamicShopRefreshWraper::kKind) continue;
      sent.emplace_back().fromArray(request.body.data(), request.body.size());
    }
    return sent;
  }

  static std::string cellTexts() { return textIn("dylv_shopList"); }

  /// Whether each cell's widget of that name is shown, in the order of the cells.
  static std::string shown(std::string_view name) {
    std::string marks;
    std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
      if (node.name() == name) marks += node.isShownOnStage() ? '+' : '-';
      for (const engine::Node* child : node.children()) visit(*child);
    };
    visit(*stage().find("dylv_shopList"));
    return marks;
  }

  // Searches depth first and returns null when no armature hangs below the node.
  static const engine::Armature* findArmature(const engine::Node& node) {
    if (const auto* armature = dynamic_cast<const engine::Armature*>(&node)) return armature;
    for (const engine::Node* child : node.children()) {
      if (const auto* found = findArmature(*child)) return found;
    }
    return nullptr;
  }

  static engine::Node* cell(size_t index) {
    std::vector<engine::Node*> cells;
    std::function<void(engine::Node&)> visit = [&](engine::Node& node) {
      if (node.name() == "dyimg_bg") cells.push_back(&node);
      for (engine::Node* child : node.children()) visit(*child);
    };
    visit(*stage().find("dylv_shopList"));
    // at() throws for a cell that does not exist instead of handing tap() a bad reference.
    return cells.at(index);
  }
};

TEST_F(MaterialShopTest, OnlyKnownGoodsBecomeCellsAndTheClockCountsDownToTheNextSlot) {
  m_now = kBase + 1799;
  add(EquipmentShopLayer::create());
  run(1.0f / 60);
  EXPECT_EQ(cellTexts(), "Whetstone 10 20 Sabre 2 20 Iron Rivet 5 25");
  EXPECT_EQ(shown("dyimg_Buyed"), "-+-");
  // One second is left of the slot: 1800 - 1799.
  EXPECT_EQ(textIn("dy_shijian"), "0:01");
  EXPECT_EQ(textIn("dylab_costNum"), "0");
  EXPECT_TRUE(refreshesSent().empty());

  // A sold goods takes no touch.
  tap(*cell(1));
  EXPECT_EQ(stage().find("buycomfirm.json"), nullptr);

  player().FreeShopRefreshTimes = 0;
  // The clock now stands before the first refresh time. The cost still follows the used-up free
  // refresh, while the countdown keeps the text of the earlier frame.
  m_now = kBase - 5;
  run(1.0f / 60);
  EXPECT_EQ(textIn("dylab_costNum"), "20");
  EXPECT_EQ(textIn("dy_shijian"), "0:01");
}

TEST_F(MaterialShopTest, TheGoodsRenewOnceASlotAndNeverUnderAnOpenConfirmation) {
  m_now = kBase + 1790;
  add(EquipmentShopLayer::create());
  run(1.0f / 60);
  tap(*cell(0));
  ASSERT_NE(stage().find("buycomfirm.json"), nullptr);
  // The slot ends while the confirmation is open, so the renewal has to wait until the box is
  // closed.
  at(1800);
  EXPECT_TRUE(refreshesSent().empty());

  tap("dybtn_close");
  // Unanswered here, so each refresh ends in the goods that the player holds.
  for (const int64_t second : {1800, 1800, 1801, 2500}) at(second);
  // Four frames in the same slot lead to one request. ASSERT guards the index below.
  ASSERT_EQ(refreshesSent().size(), 1);
  // Type 1 is the renewal by the clock; a tap on the refresh button sends type 2.
  EXPECT_EQ(refreshesSent()[0].type, 1);
  EXPECT_EQ(cellTexts(), "Whetstone 10 20 Sabre 2 20 Iron Rivet 5 25");

  // The first second of the next slot went by unseen.
  at(3602);
  EXPECT_EQ(refreshesSent().size(), 2);
}

TEST_F(MaterialShopTest, ARefreshShowsItsGoodsAndABoughtGoodsIsSoldOnce) {
  // Second 1000 lies in the same slot as the last refresh at 900, so the tap is the sole cause of
  // a request.
  m_now = kBase + 1000;
  add(EquipmentShopLayer::create());
  run(1.0f / 60);
  tap("dybtn_sx");
  SCDynamicShopRefreshWraper renewed{.error = MaterialShop::None};
  // The entries left unset bring no cells, so the new list has one.
  renewed.itemandcount[0] = MaterialShop::Goods{1003004, 1}.entry();
  receive(renewed);
  at(1001);
  EXPECT_EQ(refreshesSent().at(0).type, 2);
  EXPECT_EQ(cellTexts(), "Live Ember 5 25");

  tap(*cell(0));
  tap("dybtn_buy");
  // While the purchase is on its way the cells take no touch.
  tap(*cell(0));
  EXPECT_EQ(stage().find("buycomfirm.json"), nullptr);
  receive(SCDynamicShopBuyWraper{.error = MaterialShop::None, .itemid = 1003004});
  at(1002);
  // The armature is already in the list but the sold mark is not out yet. Even in between, the
  // cell must refuse a second purchase.
  EXPECT_NE(findArmature(*stage().find("dylv_shopList")), nullptr);
  EXPECT_EQ(shown("dyimg_Buyed"), "-");
  tap(*cell(0));
  EXPECT_EQ(stage().find("buycomfirm.json"), nullptr);
}

}  // namespace
