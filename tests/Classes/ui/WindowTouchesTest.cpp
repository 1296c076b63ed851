#include <vector>

#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/kit/StackedGroup.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "engine/widgets/Panel.h"
#include "tests/engine/TestStage.h"

using namespace engine;

namespace {

TEST(StackedGroup, ComesLevelWithTheEarliestReceiverBeneathButNotAheadOfTheLookouts) {
  struct Case {
    int own;
    std::vector<int> beneath;
    int taken;
  };
  const Case cases[] = {
      {TouchPriority::Screen, {}, TouchPriority::Screen},
      {TouchPriority::Screen, {TouchPriority::Window, TouchPriority::CurrencyBar}, -2},
      {TouchPriority::Dialog, {TouchPriority::Window}, TouchPriority::Dialog},
      {TouchPriority::Dialog, {TouchPriority::Lookout}, TouchPriority::Lookout},
      {TouchPriority::Window, {-500}, TouchPriority::Lookout},
      {-500, {TouchPriority::Screen}, -500},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(StackedGroup::priorityOver(test.own, test.beneath), test.taken) << test.own;
  }
}

class WindowTouches : public testing::Test, protected TestStage {
 protected:
  /// A stage-wide button in a group of that priority, which counts its taps.
  Widget* button(TouchGroup* group, int& taps) {
    Widget* panel = add(Panel::create(kStageSize), *add(group));
    panel->onTap([&taps] { ++taps; });
    return panel;
  }
};

TEST_F(WindowTouches, AWindowTakesTheTouchesOfWhatLiesBeneathItWhateverItsPriority) {
  int beneath = 0;
  int window = 0;
  button(TouchGroup::create(TouchPriority::CurrencyBar), beneath);
  Widget* close = button(StackedGroup::create(TouchPriority::Screen), window);
  tap(kStageCenter);
  EXPECT_EQ(window, 1);
  EXPECT_EQ(beneath, 0);

  // A hidden receiver beneath counts for nothing, and one drawn above is still asked first.
  close->parent()->removeFromParent();
  step();
  int above = 0;
  stage().children().front()->setVisible(false);
  button(StackedGroup::create(TouchPriority::Screen), window);
  button(TouchGroup::create(TouchPriority::Window), above);
  tap(kStageCenter);
  EXPECT_EQ(window, 1);
  EXPECT_EQ(above, 1);
}

/// A screen with one paid button, whose presses send requests that the test answers.
struct PaidScreen : LayoutLayer {
  bool init() {
    loadLayout("paid.json");
    onPaidTap(m_layout, "buy", [this] {
      ++presses;
      if (!sends) return 0;
      WaitRequestLayer::beginWaitNetRequest(static_cast<uint16_t>(presses));
      whenAnswered(presses, [this] { ++answers; });
      return presses;
    });
    return true;
  }

  bool sends = true;
  int presses = 0;
  int answers = 0;
};

class PaidButton : public WindowTouches {
 protected:
  PaidButton() { write("paid.json", R"({"children": [{"name": "buy", "size": [99, 99]}]})"); }
  ~PaidButton() override { WaitRequestLayer::resetWaitLayer(); }

  // Off stage, so that it keeps the requests without swallowing the test's taps.
  Ref<WaitRequestLayer> m_waiting = WaitRequestLayer::create();
};

TEST_F(PaidButton, TakesOnePressUntilTheScreenHasActedOnTheAnswer) {
  PaidScreen* screen = add(create<PaidScreen>());
  tap("buy");
  tap("buy");
  EXPECT_EQ(screen->presses, 1);

  // Answered, but the screen has not had its turn yet: a quick second finger still sends nothing.
  WaitRequestLayer::endWaitNetRequest(1);
  tap("buy");
  EXPECT_EQ(screen->presses, 1);
  step();
  EXPECT_EQ(screen->answers, 1);
  tap("buy");
  EXPECT_EQ(screen->presses, 2);
}

TEST_F(PaidButton, IsFreeAgainAtOnceWhenAPressSentNothing) {
  PaidScreen* screen = add(create<PaidScreen>());
  screen->sends = false;
  tap("buy");
  tap("buy");
  EXPECT_EQ(screen->presses, 2);
  EXPECT_EQ(screen->answers, 0);
}

}  // namespace
