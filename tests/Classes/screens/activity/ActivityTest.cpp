/*
 * Tests the activity panel, from its plain rules up to the screens. The `ActivityRules` and the
 * first `GiftCodes` tests need no connection: they pass values in, or assign a table, and compare
 * the result. The `Activities` fixture adds loaded tables, initialized modules and a wait layer,
 * so that a submitted code travels to the loopback server and its answer comes back through
 * `poll`. There the order of submit, receive and poll is the very thing under test.
 */
#include <gmock/gmock.h>

#include "Classes/modules/SpellModule.h"
#include "Classes/screens/activity/ActivityMenuLayer.h"
#include "Classes/screens/activity/ActivityRules.h"
#include "Classes/screens/activity/DesriptionTips.h"
#include "Classes/screens/activity/GetFirstRechargePackLayer.h"
#include "Classes/screens/city/ExchangeCodeTip.h"
#include "Classes/screens/city/GiftCodes.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/ui/goods/GoodsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ActivityRules, ACompetitiveTierIsReachedByItsPlacesAndATakenOneStaysTaken) {
  constexpr int kTiers[] = {1, 2, 3, 10, 50};
  struct Case {
    int position;
    std::vector<int> reached;
  };
  // A tier covers the places after the tier before it up to its own number: place 4 is past 3 and
  // so belongs to 10, while place 2 reaches tier 2 but not 3. Place 0 is no place, and 51 is
  // beyond the last tier.
  const Case cases[] = {{0, {}},    {2, {2}},   {3, {3}},   {4, {10}}, {7, {10}},
                        {10, {10}}, {11, {50}}, {50, {50}}, {51, {}}};
  for (const Case& check : cases) {
    std::vector<int> reached;
    for (const int index : kTiers) {
      if (ActivityRules::competitiveTier(kTiers, index, check.position, {}) == TierState::CanTake)
        reached.push_back(index);
    }
    EXPECT_EQ(reached, check.reached) << check.position;
  }
  const int taken[] = {10};
  // A taken tier is reported as taken even without a place now.
  EXPECT_EQ(ActivityRules::competitiveTier(kTiers, 10, 0, taken), TierState::Taken);
  // 7 is not one of the tiers, so even place 7 does not reach it.
  EXPECT_EQ(ActivityRules::competitiveTier(kTiers, 7, 7, {}), TierState::OutOfReach);
}

TEST(ActivityRules, ATierOfOnePlaceAfterTheGapIsTakenByThatPlace) {
  // 11 follows 10 directly, so it covers place 11 alone, while 10 still covers 4 to 10.
  constexpr int kTiers[] = {1, 2, 3, 10, 11};
  EXPECT_EQ(ActivityRules::competitiveTier(kTiers, 11, 11, {}), TierState::CanTake);
  EXPECT_EQ(ActivityRules::competitiveTier(kTiers, 10, 11, {}), TierState::OutOfReach);
  EXPECT_EQ(ActivityRules::competitiveTier(kTiers, 10, 9, {}), TierState::CanTake);
}

TEST(ActivityRules, ConsumptionTiersUpToThePlaceReachedCanBeTaken) {
  const int taken[] = {2};
  // The states of tiers 1 to 5 for one position, with tier 2 already taken.
  const auto states = [&](int position) {
    std::vector<TierState> all;
    for (int index = 1; index <= 5; ++index) {
      all.push_back(ActivityRules::consumptionTier(index, position, taken));
    }
    return all;
  };
  using enum TierState;
  EXPECT_THAT(states(3), ElementsAre(CanTake, Taken, CanTake, OutOfReach, OutOfReach));
  // Without a place nothing counts, not even what was taken.
  EXPECT_THAT(states(0), ElementsAre(OutOfReach, OutOfReach, OutOfReach, OutOfReach, OutOfReach));
}

TEST(ActivityRules, TheMaskOfLevelTiersHasSixtyFourBits) {
  // Bit 63 is the sign bit, which a narrower or signed comparison could lose.
  const int64_t mask = int64_t{1} << 5 | int64_t{1} << 63;
  EXPECT_TRUE(ActivityRules::isLevelTierTaken(mask, 5));
  EXPECT_TRUE(ActivityRules::isLevelTierTaken(mask, 63));
  // 4 is simply not set. The others have no bit at all, and shifting a 64-bit value by such a
  // count is undefined in C++, so they need an answer without a shift.
  for (const int index : {4, 64, -1, 1000}) {
    EXPECT_FALSE(ActivityRules::isLevelTierTaken(mask, index)) << index;
  }
}

TEST(ActivityRules, ATipOpensTowardsTheMiddle) {
  const engine::Size tip{100, 50};
  const engine::Size stage{1024, 614};
  EXPECT_EQ(ActivityRules::tipCorner({100, 100}, tip, stage), (engine::Vec2{100, 100}));
  // Near the far corner the tip is moved back by its own size: 900 - 100 and 500 - 50.
  EXPECT_EQ(ActivityRules::tipCorner({900, 500}, tip, stage), (engine::Vec2{800, 450}));
}

TEST(ActivityRules, TheRulesAreTheConditionsALineEach) {
  Act02Table::instance()->assign({{.reward_id = 1, .act_id = 6, .condition_des = "first"},
                                  {.reward_id = 2, .act_id = 7, .condition_des = "other"},
                                  {.reward_id = 3, .act_id = 6, .condition_des = ""},
                                  {.reward_id = 4, .act_id = 6, .condition_des = "third"}});
  // The empty condition keeps its line, hence the two breaks in a row; the row of act 7 is left
  // out.
  EXPECT_EQ(ActivityRules::rulesText(6), "first\n\nthird");
  EXPECT_EQ(ActivityRules::rulesText(5), "");
}

TEST(GiftCodes, ACodeMustMatchByteForByteAndTheFirstRowWins) {
  Act04Table::instance()->assign({{.excodeid = 3, .excode = "SPRING"},
                                  {.excodeid = 7, .excode = "SPRING"},
                                  {.excodeid = 9, .excode = "Summer"}});
  EXPECT_EQ(GiftCodes::findCode("SPRING"), 3);
  EXPECT_EQ(GiftCodes::findCode("Summer"), 9);
  // Another case, a trailing blank and an empty text all fail to match.
  for (const auto* text : {"spring", "SPRING ", "", "SUMMER"}) {
    EXPECT_EQ(GiftCodes::findCode(text), std::nullopt) << text;
  }
}

TEST(GiftCodes, TheServantOfAReplyGoesAfterItsItems) {
  // Columns are 190 apart. The first line starts at 60 and has room for four (60 + 3 * 190 = 630);
  // the next starts at 250 and holds three, so 6 lands at 630 and 7 wraps to 250 again.
  const std::pair<int, engine::Vec2> places[] = {
      {0, {60, 327}}, {3, {630, 327}}, {4, {250, 263}}, {6, {630, 263}}, {7, {250, 200}}};
  for (const auto& [items, place] : places) {
    EXPECT_EQ(ExchangeCodeTip::servantCellPlace(items), place) << items;
  }
}

class Activities : public GoodsTest {
 protected:
  Activities() {
    for (const auto* stem : {"act01", "act02", "act03", "act04", "timelimit"}) {
      EXPECT_TRUE(CF_TableData::instance()->loadTable("content/table/", stem)) << stem;
    }
    SpellModule::instance()->initialize();
    PlayerModule::instance()->initialize();
    add(WaitRequestLayer::create());
  }
};

TEST_F(Activities, AnAnswerThatCameWhileNothingWasPendingIsNoAnswerToTheNextCode) {
  // The answer to a take stays behind...
  receive(SCExchangeCodeBackWraper{.isOK = 0});
  GiftCodes codes;
  codes.submit("SIXFOLD");
  EXPECT_EQ(sent<CSExchangeCodeWraper>(1).isGet, -1);
  // ... and opens no gift for the code sent after it.
  EXPECT_EQ(codes.poll({}), nullptr);
  // Still pending, so the stale answer was not taken for this code's own.
  EXPECT_TRUE(codes.isPending());

  receive(SCExchangeCodeBackWraper{.isOK = 2});
  EXPECT_EQ(codes.poll({}), nullptr);
  // An answer that arrives during the wait ends it, even when it brings no gift.
  EXPECT_FALSE(codes.isPending());
}

TEST_F(Activities, ARefusedTextCodeEndsTheWait) {
  GiftCodes codes;
  codes.submit("NOSUCHCODE");
  // This code goes out as text in a `CSExchangeGift` message, unlike the one above, which was sent
  // as a `CSExchangeCode`.
  EXPECT_EQ(sent<CSExchangeGiftWraper>(1).code, "NOSUCHCODE");
  receive(SCExchangeGiftWraper{.error = 2});
  // Ends the wait for request 1 by hand, since the loopback server sends no echo.
  WaitRequestLayer::endWaitNetRequest(1);
  EXPECT_EQ(codes.poll({}), nullptr);
  EXPECT_FALSE(codes.isPending());
  // The refusal is reset to -1 once it has been read, so it cannot pass for the answer to the next
  // code.
  EXPECT_EQ(PlayerModule::instance()->getExchangeGiftCallInfo().error, -1);
}

TEST_F(Activities, TheFirstTopUpPageShowsItsEntriesByKindAndNoTipForAnEmptyIcon) {
  // clang-format off
  PackTable::instance()->assign({{.pack_id = 5, .item1 = 1000002, .num1 = 500, .item2 = -1,
      .item3 = 424242, .num3 = 1, .item4 = -1, .item5 = -1, .item6 = -1, .item7 = -1,
      .hero1 = kCorin, .hero1_tone = 2, .hero2 = -1, .hero2_tone = -1}});
  // clang-format on
  const auto entries =
      GetFirstRechargePackLayer::packItems(PackTable::instance()->getPackElement(5));
  // Of seven items and two heroes just two remain: the -1 places yield nothing, and neither does
  // `item3`, despite its count of 1.
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].kind, SPackItem::Kind::Item);
  EXPECT_EQ(entries[1].kind, SPackItem::Kind::Servant);
  // A servant's count is taken from `hero1_tone`.
  EXPECT_EQ(entries[1].count, 2);

  add(ActivityMenuLayer::create());
  EXPECT_EQ(textIn("dylab_num1"), "X500");
  // The servant shows no number, although its entry has a count of 2.
  EXPECT_EQ(textIn("dylab_num2"), "");
  EXPECT_EQ(DesriptionTips::describe(DesriptionTips::ItemType::Servant, kCorin).name, "Corin");
  EXPECT_EQ(DesriptionTips::describe(DesriptionTips::ItemType::Skill, 4).text, "");
}

TEST_F(Activities, WithoutItsPackThePanelHasNoPageAndItsTabsStillWork) {
  PackTable::instance()->assign({});
  add(ActivityMenuLayer::create());
  // The page is absent from the stage, but the list of tabs is built regardless.
  EXPECT_EQ(stage().find("huodong_01.json"), nullptr);
  EXPECT_NE(stage().find("dylv_eventlist"), nullptr);
}

}  // namespace
