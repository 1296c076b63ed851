/*
 * Checks the plain rules of the tower screen, which turn numbers such as a tower index, a weekday
 * or a VIP level into keys, prices and positions, and the placing of a speech bubble. The rules
 * keep no state between calls; the reset price alone needs table rows, which its test supplies.
 * Most expectations sit on either side of a limit, so a limit that moves by one shows up.
 */
#include "Classes/screens/tower/TowerRules.h"

#include <gtest/gtest.h>

#include "Classes/screens/tilemap/UIWordLayer.h"
#include "cscommon/tables/GeneralTables.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using TowerRulesTest = TablesTest;

TEST_F(TowerRulesTest, TowersPairUpUnderTheirKeys) {
  EXPECT_EQ(TowerRules::unlockKey(0), "mi_jing_tan_suo_a");
  EXPECT_EQ(TowerRules::unlockKey(1), "mi_jing_tan_suo_a");
  // Half the index, rounded down, picks the letter: 4 and 5 give 2 and so c, 11 gives 5 and so f.
  // Indices outside 0 to 11 have no key.
  EXPECT_EQ(TowerRules::unlockKey(4), "mi_jing_tan_suo_c");
  EXPECT_EQ(TowerRules::unlockKey(5), "mi_jing_tan_suo_c");
  EXPECT_EQ(TowerRules::unlockKey(11), "mi_jing_tan_suo_f");
  EXPECT_EQ(TowerRules::unlockKey(12), std::nullopt);
  EXPECT_EQ(TowerRules::unlockKey(-1), std::nullopt);
}

TEST_F(TowerRulesTest, OpeningDaysCountSundayAsSeven) {
  // Each digit is one open day, so "67" means Saturday and Sunday.
  EXPECT_TRUE(TowerRules::isOpenOn("67", TowerRules::kSunday));
  EXPECT_FALSE(TowerRules::isOpenOn("67", 1));
  EXPECT_TRUE(TowerRules::isOpenOn("135", 3));
  EXPECT_FALSE(TowerRules::isOpenOn("", 3));
  EXPECT_EQ(TowerRules::openDaysText("135"), "1,3,5");
  EXPECT_EQ(TowerRules::openDaysText(""), "");
}

TEST_F(TowerRulesTest, BoughtResetsRiseToTheirCap) {
  // Row 13 holds the first price, 14 the rise for each reset and 15 the cap. After 3 resets the
  // price is 20 + 3 * 10 = 50; after 9 it would be 110 and stays at 50.
  OptionalTable::instance()->assign(
      {{.NUMBER = 13, .VALUE = 20}, {.NUMBER = 14, .VALUE = 10}, {.NUMBER = 15, .VALUE = 50}});
  EXPECT_EQ(TowerRules::resetPrice(0), 20);
  EXPECT_EQ(TowerRules::resetPrice(1), 30);
  EXPECT_EQ(TowerRules::resetPrice(3), 50);
  EXPECT_EQ(TowerRules::resetPrice(9), 50);
}

TEST_F(TowerRulesTest, TheListScrollsBackToThePairOfTheLastTowerAndNoFurther) {
  const struct {
    int tower;
    int towers;
    float percent;
  } cases[] = {
      {0, 12, 0},
      {1, 12, 0},
      {2, 12, 0},
      {7, 12, 52.63f},
      {9, 12, 78.95f},
      {11, 12, 100},
      // Five towers: a negative share, held at 0.
      {4, 5, 0},
      {2, 3, 0},
  };
  for (const auto& [tower, towers, percent] : cases) {
    EXPECT_NEAR(TowerRules::scrollPercent(tower, towers), percent, 0.01) << tower << "/" << towers;
  }
}

TEST_F(TowerRulesTest, TheVipTipSaysWhatTheLevelCanStillDo) {
  using Texts = TowerRules::LimitTexts;
  EXPECT_EQ(TowerRules::limitTexts(0),
            (Texts{"tiao_zhan_ci_shu_gou_mai", "chong_zhi_jie_mian_chong_zhi_ti_shi"}));
  // Levels 3 and 4, and 14 and 15, are the neighbours between which the message changes.
  EXPECT_EQ(TowerRules::limitTexts(3).message, "tiao_zhan_ci_shu_gou_mai");
  EXPECT_EQ(TowerRules::limitTexts(4).message, "gou_mai_da_dao_shang_xian");
  EXPECT_EQ(TowerRules::limitTexts(14).message, "gou_mai_da_dao_shang_xian");
  EXPECT_EQ(TowerRules::limitTexts(15),
            (Texts{"chong_zhi_ci_shu_da_dao_shang_xian", "qing_ming_tian_ji_xu"}));
}

TEST(UIWordLayer, TheBubbleTurnsAwayFromTheRightAndUpperEdges) {
  using Placement = UIWordLayer::Placement;
  // Normally the bubble sits 15 to the left and 125 above its point. Near the right edge x becomes
  // 800 + 2 and the first flag is set; near the upper edge y becomes 400 + 60 and the second flag
  // is set.
  EXPECT_EQ(UIWordLayer::placementFor({800, 100}), (Placement{{802, 225}, true, false}));
  EXPECT_EQ(UIWordLayer::placementFor({700, 400}), (Placement{{685, 460}, false, true}));
  EXPECT_EQ(UIWordLayer::placementFor({100, 100}), (Placement{{85, 225}, false, false}));
}

}  // namespace
