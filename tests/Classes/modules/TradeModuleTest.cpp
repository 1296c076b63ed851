/*
 * Checks how the shop module turns purchases into requests and the shop's answers into messages.
 * The fixture fills the shared tables with three goods and one pack and then initializes the
 * module. The tests either call a buy method and look at the request that goes out, or feed in a
 * reply with receive and compare what the frontend or a page was told. A refused purchase must
 * leave no wait on the frontend.
 */
#include "Classes/modules/TradeModule.h"

#include <gmock/gmock.h>

#include "cscommon/protocol/Requests.h"
#include "cscommon/tables/ItemTables.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBook = 1007001;
constexpr int kStone = 1001001;

// Counts up from 1. kLostPack has a shop row, but its pack 77 has no row in PackTable, and
// kUnknownGoods (4) has no shop row at all.
enum ShopId { kBooks = 1, kFirstTopUpPack, kLostPack, kUnknownGoods };

class Trade : public PlayerTest {
 protected:
  // The tables belong to shared instances, so each test assigns them anew. In the pack, -1 marks
  // an empty column: columns 1 and 3 give 2 books and 5 stones.
  Trade() {
    CommonshopTable::instance()->assign(
        {{.shop_id = kBooks, .item_id = kBook, .item_num = 10, .goodtype = GoodType::Item},
         {.shop_id = kFirstTopUpPack, .item_id = Packs::kFirstTopUp, .goodtype = GoodType::Pack},
         {.shop_id = kLostPack, .item_id = 77, .goodtype = GoodType::Pack}});
    // clang-format off
    PackTable::instance()->assign({{.pack_id = Packs::kFirstTopUp,
        .item1 = kBook, .num1 = 2, .item2 = -1, .item3 = kStone, .num3 = 5,
        .item4 = -1, .item5 = -1, .item6 = -1, .item7 = -1}});
    // clang-format on
    ItemTable::instance()->assign({{.ID = kStone, .NAME = "Stone"}, {.ID = kBook, .NAME = "Book"}});
    UITextTable::instance()->assign({{.ID = "cai_liao_bei_bao_yi_man", .SCRIPT = "full"},
                                     {.ID = "gong_xi_nin_huo_de", .SCRIPT = "got "},
                                     {.ID = "guo_qi_le", .SCRIPT = "expired"}});
    m_trade.initialize();
  }

  TradeModule& m_trade = *TradeModule::instance();
};

TEST_F(Trade, SendsOnlyKnownPurchasesAndNamesATargetOnlyWhereThereIsOne) {
  // These numbers lie outside the known purchase types, so no request may go out and no wait may
  // start.
  for (const int type : {0, 6, 7, 12, -1}) {
    EXPECT_EQ(m_trade.buyItem(static_cast<BuyType>(type), 1203), TradeModule::kNotSent) << type;
  }
  EXPECT_THAT(m_frontend.waits, IsEmpty());

  // Types 1, 9, 10 and 11 pass 1203 on as Para1. The others must drop it and send -1, although the
  // caller gave a target each time.
  const std::pair<int, int> targets[] = {{1, 1203}, {2, -1},   {3, -1},    {4, -1},   {5, -1},
                                         {8, -1},   {9, 1203}, {10, 1203}, {11, 1203}};
  for (const auto& [type, target] : targets) {
    const auto request = sent<CSBuyItemWraper>(m_trade.buyItem(static_cast<BuyType>(type), 1203));
    EXPECT_EQ(std::tuple(request.ItemType, request.Para1, request.Para2),
              std::tuple(type, target, -1));
  }
}

TEST_F(Trade, RefusesUnknownGoodsAndWhatTheBagCannotTake) {
  EXPECT_EQ(m_trade.buyItemInShop(kUnknownGoods), TradeModule::kRefused);
  EXPECT_EQ(m_trade.buyItemInShop(kLostPack), TradeModule::kRefused);
  EXPECT_THAT(m_frontend.shown, IsEmpty());

  // With a stone in every slot, books have nowhere to go. Turning slot 3 into a book lets ten more
  // books join it, but the pack is still refused until slot 4 is emptied.
  player().ItemPack.fill({.Id = kStone, .Count = 1});
  EXPECT_EQ(m_trade.buyItemInShop(kBooks), TradeModule::kRefused);
  // A pack's empty columns ask for a free slot too.
  player().ItemPack[3].Id = kBook;
  EXPECT_EQ(m_trade.getPackInShop(kFirstTopUpPack), TradeModule::kRefused);
  EXPECT_THAT(m_frontend.shown, ElementsAre("banner: full", "banner: full"));
  EXPECT_THAT(m_frontend.waits, IsEmpty());

  EXPECT_EQ(sent<CSBuyInShopWraper>(m_trade.buyItemInShop(kBooks)).BuyID, kBooks);
  player().ItemPack[4] = {};
  EXPECT_EQ(sent<CSBuyInShopWraper>(m_trade.getPackInShop(kFirstTopUpPack)).BuyID, kFirstTopUpPack);
}

TEST_F(Trade, TellsWhatTheShopAnswered) {
  // Errors are shown on a banner and gains as floating text. A lost pack, unknown goods and error
  // 6 must stay silent.
  const struct {
    SCBuyInShopWraper reply;
    std::vector<std::string> shown;
  } cases[] = {
      {{kBooks, 0}, {"floating: got Book x10"}},
      {{kFirstTopUpPack, 0}, {"floating: got Book x2", "floating: got Stone x5"}},
      {{kLostPack, 0}, {}},
      {{kUnknownGoods, 8}, {}},
      {{kBooks, 8}, {"banner: expired"}},
      {{kBooks, 3}, {"banner: wu xiao de shangpin "}},
      {{kBooks, 6}, {}},
  };
  for (const auto& [reply, shown] : cases) {
    m_frontend.shown.clear();
    receive(reply);
    EXPECT_EQ(m_frontend.shown, shown) << reply.BuyID << ", error " << reply.Error;
  }
}

TEST_F(Trade, TellsTheShopAndTheMenuOfAPackOnlyWhileTheyLive) {
  // enable_shared_from_this lets a raw pointer lead back to its shared owner, so the end of the
  // page can be noticed after get() was passed on.
  struct Page : ShopPage, MainMenuPage, std::enable_shared_from_this<Page> {
    explicit Page(std::vector<std::string>& heard) : heard(heard) {}
    void ChangePackGet(const CommonshopElement&) override { heard.emplace_back("shop"); }
    void ShowBtnFirstRecharged(bool) override { heard.emplace_back("menu"); }
    std::vector<std::string>& heard;
  };
  std::vector<std::string> heard;
  auto page = std::make_shared<Page>(heard);
  m_trade.SetViewPage(page.get());
  m_trade.SetMainMenuPage(page.get());

  // Of the four replies just the third counts: the first is for a plain item, the second carries
  // an error, and the fourth comes after the page is gone.
  receive(SCBuyInShopWraper{.BuyID = kBooks});
  receive(SCBuyInShopWraper{.BuyID = kFirstTopUpPack, .Error = ShopError::Expired});
  receive(SCBuyInShopWraper{.BuyID = kFirstTopUpPack});
  page.reset();
  receive(SCBuyInShopWraper{.BuyID = kFirstTopUpPack});
  EXPECT_THAT(heard, ElementsAre("shop", "menu"));
}

}  // namespace
