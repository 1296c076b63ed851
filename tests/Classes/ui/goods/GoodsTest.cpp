/*
 * Checks what a player is told about goods: why a VIP limit refuses, what a pack contains, when a
 * held icon opens its tip and how remaining time is written. Layers go on the stage and are read
 * back as visible text through textIn, while the touch tests drive the finger and the clock step
 * by step.
 */
#include "tests/Classes/ui/goods/GoodsTest.h"

#include "Classes/ui/goods/Countdown.h"
#include "Classes/ui/goods/GetGoodsTipsLayer.h"
#include "Classes/ui/goods/HoldTip.h"
#include "Classes/ui/goods/VipUtill.h"

using namespace engine;

namespace {

constexpr int kCoins = 1000002;

TEST_F(GoodsTest, AVipLimitIsExplainedByKindAndLevel) {
  constexpr std::string_view kAllowed = "";
  constexpr std::string_view kUsedUp = "gou_mai_da_dao_shang_xian";
  const struct {
    int kind;
    int level;
    // The count that the case sets on the player; cases that turn on the level alone name BaseExp
    // and leave it at 0.
    int32_t SyncedValues::*counter;
    int used;
    std::string_view message;
  } cases[] = {
      {VipConfig::SkipBattle, 0, &SyncedValues::BaseExp, 0, "dian_ji_tiao_guo_an_jian"},
      {VipConfig::Sweep, 0, &SyncedValues::BaseExp, 0, "dian_ji_sao_dang_an_jian"},
      {VipConfig::Sweep, 1, &SyncedValues::BaseExp, 0, kAllowed},
      {VipConfig::Diamond, 99, &SyncedValues::BaseExp, 0, kAllowed},
      {6, 2, &SyncedValues::DayLimitBaseBuyPhyTimes, 2, kAllowed},
      {6, 2, &SyncedValues::DayLimitBaseBuyPhyTimes, 3, "chu_shi_gou_mai_da_dao_shang_xian"},
      {6, 15, &SyncedValues::DayLimitBaseBuyPhyTimes, 16, "gou_mai_ci_shu_da_dao_shang_xian"},
      {6, 99, &SyncedValues::DayLimitBaseBuyPhyTimes, 0, kUsedUp},
      {7, 3, &SyncedValues::DayLimitBaseBuyMoneyGold, 8, kUsedUp},
      {8, 3, &SyncedValues::DayLimitBuyNormalCopyTimes, 2, "tiao_zhan_ci_shu_gou_mai"},
      {9, 4, &SyncedValues::DayLimitBuyEliteCopyTimes, 2, kUsedUp},
      {11, 3, &SyncedValues::DayLimitDanBuyChallengeTimes, 2, "tiao_zhan_ci_shu_gou_mai"},
      {12, 4, &SyncedValues::DayLimitArenaBuyChallengeTimes, 5,
       "jing_ji_chang_tiao_zhan_ci_shu_gou_mai"},
      {12, 5, &SyncedValues::DayLimitArenaBuyChallengeTimes, 6, kUsedUp},
  };
  // At level 2, kind 6 still passes with 2 used and is refused with 3. The player is shared, so
  // the count returns to 0 after each case.
  for (const auto& test : cases) {
    player().*test.counter = test.used;
    const auto refusal = VipUtill::refusal(test.kind, test.level, player());
    EXPECT_EQ(refusal ? refusal->message : kAllowed, test.message)
        << "kind " << test.kind << " at level " << test.level;
    player().*test.counter = 0;
  }
}

TEST_F(GoodsTest, APacksServantsTakeTheCellsThatItsItemsLeave) {
  constexpr int kVip3Pack = 7;
  constexpr int kItsShopRow = 52;
  // Fills the pack anew, opens its tip through the shop row and returns the cells that show text.
  // An item of -1 leaves its slot empty.
  const auto cellsOf = [](int item2, int otherItems, int secondTone) {
    // clang-format off
    PackTable::instance()->assign({{.pack_id = kVip3Pack,
        .item1 = kCoins, .num1 = 5, .item2 = item2, .item3 = kCoins, .num3 = 7, .item4 = otherItems,
        .item5 = otherItems, .item6 = otherItems, .item7 = otherItems,
        .hero1 = kCorin, .hero1_tone = 0, .hero2 = kSylva, .hero2_tone = secondTone}});
    // clang-format on
    stage().removeAllChildren();
    // The stage was emptied first, because textIn searches the whole stage by name and could
    // otherwise read the layer of the previous call.
    add(GetGoodsTipsLayer::create(kItsShopRow, {}));
    std::map<int, std::string> cells;
    for (int cell = 1; cell <= 9; ++cell) {
      const std::string text = textIn("dypan_item" + std::to_string(cell));
      if (!text.empty()) cells[cell] = text;
    }
    return cells;
  };

  using Cells = std::map<int, std::string>;
  // Items keep the cells of their own slots, 1 and 3, and the servants fill the gaps at 2 and 4.
  // With seven items the servants move on to 8 and 9.
  EXPECT_EQ(cellsOf(-1, -1, 5),
            (Cells{{1, "Coins x 5"}, {2, "Corin White"}, {3, "Coins x 7"}, {4, "Sylva Blue + 2"}}));
  EXPECT_EQ(cellsOf(-1, -1, -1).size(), 3u);
  const Cells full = cellsOf(kCoins, kCoins, 99);
  EXPECT_EQ(full.at(8), "Corin White");
  EXPECT_EQ(full.at(9), "Sylva NO");
  EXPECT_TRUE(stage().find("dyimg_Image_128")->isShownOnStage());
}

TEST_F(GoodsTest, AServantsCellShowsTheStarsOfItsGrade) {
  const Layout cell = add(GetGoodsTipsLayer::create(-1, {}))->layout().within("dypan_item1");
  // Grade 5 earns two stars, drawn by the images 02 and 03 while 01 stays hidden.
  GoodTipServent::create(cell).createServantGood(kCorin, 5);
  EXPECT_EQ(textIn(cell.root()), "Corin 1");
  for (const auto* shown : {"dyimg_kuang", "dyimg_start02", "dyimg_start03"}) {
    EXPECT_TRUE(cell.get(shown).isShownOnStage()) << shown;
  }
  for (const auto* hidden : {"dyimg_btm", "dyimg_start01"}) {
    EXPECT_FALSE(cell.get(hidden).isShownOnStage()) << hidden;
  }
}

TEST_F(GoodsTest, AHeldItemShowsItsTipUntilTheFingerOrTheIconLeaves) {
  constexpr Vec2 kOnIcon{110, 110};
  Node* screen = add(TouchGroup::create());
  Widget* icon = add(Panel::create({80, 80}), *screen);
  icon->setPosition({100, 100});
  // Attached before the icon has an id: hold() sets the user data for each touch, so the tip has
  // to go by the value at that time.
  HoldTip::attachItem(*icon, *screen);
  // Leaves the finger down after 0.3 s in all, so the caller has to end the touch. The slide comes
  // at 0.1 s, before the tip is due.
  const auto hold = [&](int id, float slide) {
    icon->setUserData(id);
    input().touchBegan(kOnIcon);
    run(0.1f);
    EXPECT_EQ(textIn("dylab_Name"), "");
    input().touchMoved(kOnIcon + Vec2{slide, 0});
    run(0.2f);
    return textIn("dylab_Name");
  };

  // A slide of 49 still opens the tip and one of 50 does not; a servant's id gets no item tip even
  // without a slide.
  for (const auto& [id, slide, tip] :
       {std::tuple(kCoins, 49, "Coins"), {kCoins, 50, ""}, {kCorin, 0, ""}}) {
    EXPECT_EQ(hold(id, static_cast<float>(slide)), tip) << id << ", " << slide;
    input().touchEnded(kOnIcon);
    EXPECT_EQ(textIn("dylab_Name"), "");
  }

  EXPECT_EQ(hold(kCoins, 0), "Coins");
  // The finger is still down, so it is the icon's removal that closes the tip.
  icon->removeFromParent();
  step();
  EXPECT_EQ(textIn("dylab_Name"), "");
}

TEST_F(GoodsTest, ATouchThatShowsNoTipSelectsTheIconInstead) {
  constexpr Vec2 kOnIcon{110, 110};
  Node* screen = add(TouchGroup::create());
  Widget* icon = add(Panel::create({80, 80}), *screen);
  icon->setPosition({100, 100});
  icon->setUserData(kCoins);
  int selections = 0;
  HoldTip::attachItem(*icon, *screen, [&] { ++selections; });

  input().touchBegan(kOnIcon);
  run(0.1f);
  input().touchEnded(kOnIcon);
  EXPECT_EQ(selections, 1) << "a quick tap";

  input().touchBegan(kOnIcon);
  run(0.3f);
  input().touchMoved(kOnIcon + Vec2{10, 0});
  input().touchEnded(kOnIcon);
  EXPECT_EQ(selections, 1) << "a hold that showed its tip";

  input().touchBegan(kOnIcon);
  input().touchMoved(kOnIcon + Vec2{60, 0});
  // Counted before the finger lifts, so the slide of 60 must select by itself.
  EXPECT_GE(selections, 2) << "a drag before the tip";
  input().touchEnded(kOnIcon);
  step();
  EXPECT_EQ(textIn("dylab_Name"), "");
}

TEST(HoldTip, OpensTowardsTheMiddle) {
  // The icon is 80 wide, so its edges lie 40 from its centre: 512 + 40 = 552 on the right, 513 -
  // 40 - 200 = 273 on the left. At 308 the tip's height comes off as well, giving 208. TipWidth
  // adds 200 on the right only: 552 + 200 = 752.
  EXPECT_EQ(HoldTip::placeBeside({512, 307}, 80, {200, 100}), (Vec2{552, 307}));
  EXPECT_EQ(HoldTip::placeBeside({513, 308}, 80, {200, 100}), (Vec2{273, 208}));
  using Gap = HoldTip::RightGap;
  EXPECT_EQ(HoldTip::placeBeside({512, 307}, 80, {200, 100}, Gap::TipWidth), (Vec2{752, 307}));
  EXPECT_EQ(HoldTip::placeBeside({513, 308}, 80, {200, 100}, Gap::TipWidth), (Vec2{273, 208}));
}

TEST(Countdown, PadsAllButALeadingMinuteAndStopsAtZero) {
  // 3725 s are 1 h 2 min 5 s, or 62 min 5 s. withEmptyHours keeps 00 in front and lets the minutes
  // pass 59.
  EXPECT_EQ(Countdown::withHours(3725), "01:02:05");
  EXPECT_EQ(Countdown::withHours(-1), "00:00:00");
  EXPECT_EQ(Countdown::inMinutes(3725), "62:05");
  EXPECT_EQ(Countdown::inMinutes(307), "5:07");
  EXPECT_EQ(Countdown::withEmptyHours(3725), "00:62:05");
  EXPECT_EQ(Countdown::withEmptyHours(307), "00:05:07");
  EXPECT_EQ(Countdown::withEmptyHours(-1), "00:00:00");
}

}  // namespace
