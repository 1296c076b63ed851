/*
 * Checks the forge, strengthening and shop traffic of the EquipmentModule singleton. Shop replies
 * are kept until a screen pops them, with one place for the latest refresh and another for the
 * latest purchase, and a new request empties its own place. Strengthening results become banners
 * straight away.
 */
#include "Classes/modules/EquipmentModule.h"

#include <gmock/gmock.h>

#include "cscommon/protocol/Requests.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;

class Equipment : public PlayerTest {
 protected:
  Equipment() {
    // Known texts are set so that the banners can be compared word for word.
    UITextTable::instance()->assign({{.ID = "qiang_hua_cheng_gong", .SCRIPT = "Strengthened"},
                                     {.ID = "qiang_hua_shi_bai", .SCRIPT = "It failed"}});
    m_module.initialize();
  }

  /// The goods that a refresh hands over, or nothing.
  std::optional<std::vector<long long>> popGoods() {
    std::vector<long long> goods;
    // The marker 77 shows whether the pop wrote to it: with nothing to hand over it must stay, and
    // with goods it must become 0.
    int error = kUntouched;
    if (!m_module.popRefreshShopItems(goods, error)) {
      EXPECT_EQ(error, kUntouched);
      return std::nullopt;
    }
    EXPECT_EQ(error, 0);
    return goods;
  }

  // The error of the purchase reply that is waiting, or nothing if there is none. An error of 0 is
  // still a reply.
  std::optional<int> popBuyError() {
    int error = kUntouched;
    return m_module.popBuyShopItems(error) ? std::optional(error) : std::nullopt;
  }

  static constexpr int kUntouched = 77;
  EquipmentModule& m_module = *EquipmentModule::instance();
};

TEST_F(Equipment, SendsForgeAndStrengtheningInFieldOrder) {
  const auto forge = sent<CSEquipmentForgeWraper>(m_module.requestEquipmentForge(12, 5, 2));
  // Three different numbers, so that two swapped fields would be noticed.
  EXPECT_EQ(std::tuple(forge.ServantIndex, forge.EquipmentSlot, forge.EquipmentProperty),
            std::tuple(12, 5, 2));
  const auto step = sent<CSEquipmentStrengthenWraper>(m_module.requestEquipmentStrengthen(3, 0, 1));
  EXPECT_EQ(std::tuple(step.ServantIndex, step.EquipmentSlot, step.MatrialType),
            std::tuple(3, 0, 1));
  EXPECT_EQ(m_frontend.waits.size(), 2U);
}

TEST_F(Equipment, HandsOverOnlyTheLatestRefreshThatSucceeded) {
  EXPECT_FALSE(popGoods());

  // Each entry packs two numbers into its high and low 32 bits, here 7 and 3. This refresh is not
  // popped and is replaced by the next one.
  receive(SCDynamicShopRefreshWraper{.error = 0, .itemandcount = {(7LL << 32) | 3}});
  SCDynamicShopRefreshWraper twoGoods;
  twoGoods.itemandcount[0] = (9LL << 32) | 1;
  twoGoods.itemandcount[1] = 5;
  receive(twoGoods);
  const auto goods = popGoods();
  ASSERT_TRUE(goods);
  ASSERT_EQ(goods->size(), 12U);
  EXPECT_EQ((*goods)[0], (9LL << 32) | 1);
  EXPECT_EQ((*goods)[1], 5);
  // All 12 places are handed over, and those without goods hold -1.
  EXPECT_THAT(std::vector(goods->begin() + 2, goods->end()), Each(-1));
  EXPECT_FALSE(popGoods()) << "once";

  receive(SCDynamicShopRefreshWraper{.error = 3});
  EXPECT_FALSE(popGoods());
  EXPECT_FALSE(popGoods()) << "a refused refresh stays refused";
  // A later success ends the refusal, even with no goods in it.
  receive(SCDynamicShopRefreshWraper{.error = 0});
  EXPECT_TRUE(popGoods());
}

TEST_F(Equipment, HandsOverEachPurchasesErrorOnce) {
  EXPECT_FALSE(popBuyError());
  receive(SCDynamicShopBuyWraper{.error = 0, .itemid = 41});
  EXPECT_EQ(popBuyError(), 0);
  EXPECT_FALSE(popBuyError());
  // The id can still be read after the error was handed over.
  EXPECT_EQ(m_module.boughtGoodsId(), 41);
  receive(SCDynamicShopBuyWraper{.error = 2, .itemid = 42});
  EXPECT_EQ(popBuyError(), 2);
}

TEST_F(Equipment, AReplyThatNoScreenTookIsNotTheAnswerToTheNextRequest) {
  receive(SCDynamicShopRefreshWraper{.error = 0, .itemandcount = {1}});
  receive(SCDynamicShopBuyWraper{.error = 0, .itemid = 41});

  // Drops the refresh that is waiting, since a screen would take it for the answer to this
  // request. The purchase reply is left in place.
  m_module.requestEquipmentRefreshShop(2);
  EXPECT_EQ(sent<CSDynamicShopRefreshWraper>(1).type, 2) << "the first request to be numbered";
  EXPECT_FALSE(popGoods());
  EXPECT_EQ(popBuyError(), 0) << "a refresh keeps the purchase's reply";

  receive(SCDynamicShopBuyWraper{.error = 0, .itemid = 41});
  // Likewise, the reply for 41 must not pass as the answer for 43.
  m_module.requestEquipmentBuyShopItems(43);
  EXPECT_FALSE(popBuyError());
}

TEST_F(Equipment, SaysHowAStrengtheningWent) {
  // A result of 0 is the failure; 1 and -4 both count as success.
  receive(SCEquipmentStrengthenResultWraper{.result = 1});
  receive(SCEquipmentStrengthenResultWraper{.result = 0});
  receive(SCEquipmentStrengthenResultWraper{.result = -4});
  EXPECT_THAT(m_frontend.shown,
              ElementsAre("banner: Strengthened", "banner: It failed", "banner: Strengthened"));
}

}  // namespace
