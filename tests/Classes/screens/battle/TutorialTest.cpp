/*
 * Runs the scripted first battle from table rows and checks how it moves from step to step. The
 * rows name the two fighters and then the dialogs, finger hints and attacks, and the tests follow
 * the battle's step counter and tap where the player would. A step that cannot be shown must not
 * stop the script.
 */
#include "Classes/screens/battle/BattleFieldEVELayer.h"
#include "tests/Classes/screens/battle/BattleStage.h"

using namespace engine;

namespace {

class Tutorial : public BattleStage {
 protected:
  /// Corin against a rat, and then the script from step 13 on.
  void play(std::vector<NGbattleElement> rows) {
    int step = 12;
    for (NGbattleElement& row : rows) row.STEP = ++step;
    // Step n + 1 names the fighter of seat n, so step 7 fills seat 6, the first on the right.
    rows.push_back({.STEP = 1, .TYPE2 = "900001"});
    rows.push_back({.STEP = 7, .TYPE2 = "600101"});
    NGbattleTable::instance()->assign(rows);
    m_battle = add(BattleFieldEVELayer::create());
    m_battle->openScheduleUpdate();
  }

  float runToStep(int step) {
    return runUntil([&] { return m_battle->getcurStepFunc() >= step; });
  }

  BattleFieldEVELayer* m_battle = nullptr;
};

TEST_F(Tutorial, ATouchEndsTheWaitForADialogAndForTheFinger) {
  play({{.TYPE1 = 2, .TYPE2 = "Hello", .TYPE3 = "headshow/corin.png", .TYPE4 = 1},
        {.TYPE1 = 4, .TYPE3 = "0"},
        {.TYPE1 = 3, .TYPE3 = "2", .TYPE4 = 0},
        {.TYPE1 = 5}});
  EXPECT_NEAR(runToStep(13), 2, 0.1f);
  EXPECT_TRUE(shows("dyimg_right"));
  EXPECT_FALSE(shows("dyimg_left"));
  tap("backimage");
  step();
  EXPECT_FALSE(shows("backimage"));
  EXPECT_TRUE(shows("guide_finger"));

  tap("dyimg_skill");
  run(0.6f);
  EXPECT_FALSE(shows("guide_finger"));
  EXPECT_EQ(stage().find<Label>("skillname")->text(), "Daybreak");
  EXPECT_TRUE(shows("slash", figure(6)));
  EXPECT_EQ(stage().find("life_bar"), nullptr);

  runUntil([&] { return m_battle->isLogicFinish(); });
  // The blow is only shown: the rat loses no life.
  EXPECT_EQ(m_battle->fighterAt(6).getCurHp(), m_battle->fighterAt(6).getMaxLife());
}

TEST_F(Tutorial, StepsThatCannotBeShownAreWaitedOutOrPassedOver) {
  // The later rows name seat 12, beyond the last one, and seat 3, which is empty.
  play({{.TYPE1 = 2, .TYPE2 = "", .TYPE3 = "headshow/corin.png"},
        {.TYPE1 = 4, .TYPE3 = "5"},
        {.TYPE1 = 3, .TYPE3 = "1", .TYPE4 = 12},
        {.TYPE1 = 3, .TYPE3 = "1", .TYPE4 = 3},
        {.TYPE1 = 9},
        {.TYPE1 = 5}});
  runToStep(13);
  EXPECT_FALSE(shows("backimage"));
  EXPECT_NEAR(runToStep(15), 21, 0.1f);
  // The attacks without a fighter and the unknown type 9 take no time.
  EXPECT_LT(runUntil([&] { return m_battle->isLogicFinish(); }), 0.1f);
}

}  // namespace
