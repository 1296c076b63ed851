/*
 * Runs the beginner's guide over a small screen with two buttons, where table rows decide which
 * dialog or pointing finger appears. Calling isSetVisible on a screen looks for a step that is
 * due; finishing it stores the progress, reports it to the server and may open the next step at
 * once. While a step is shown, its mask takes the taps that are not meant for it. The tests
 * therefore count the taps that reach the buttons and read the stored progress to see which side
 * took each one.
 */
#include "Classes/modules/TaskModule.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/player/PlayerTest.h"
#include "tests/engine/TestStage.h"

using namespace engine;

namespace {

constexpr int kModule = 3;

struct GuidedScreen : UIBaseGuideLayer {
  bool init() {
    loadLayout("screen.json");
    m_layout.onTap("target", [this] { ++targetTaps; });
    m_layout.onTap("other", [this] { ++otherTaps; });
    // This comes last because a finger step looks for its target in the layout, which must be
    // loaded by then.
    isSetVisible();
    return true;
  }

  int targetTaps = 0;
  int otherTaps = 0;
};

/// Like the city, it has no layout of its own and leaves its widgets to a menu.
struct GuidedHub : UIBaseGuideLayer {
  std::string_view guideName() const override { return kHubName; }
};

/// Step `number` of the module, due once the step before it is finished.
NewGuideElement guideRow(int number, int resultType, std::string_view result) {
  // The condition asks for the step before this one, and the result names the step to store when
  // this one is done. Step 1 thus asks for step 0, which holds for a player who has not begun.
  return {.GUIDEID = number,
          .TRIGGERPARA = "screen.json",
          .CONDITIONTYPE = 1,
          .CONDITIONPARA1 = 1,
          .CONDITIONPARA2 = kModule,
          .CONDITIONPARA3 = number - 1,
          .RESULTTYPE = resultType,
          .RESULTPARA1 = result,
          .RESULTPARA2 = 0,
          .RESULTPARA5 = kModule,
          .RESULTPARA6 = number};
}
NewGuideElement dialog(int number, std::string_view text) { return guideRow(number, 1, text); }
NewGuideElement finger(int number, std::string_view target = "target") {
  return guideRow(number, 2, target);
}
// The row is taken by value, so the caller's row keeps its own screen.
NewGuideElement on(std::string_view screen, NewGuideElement row) {
  row.TRIGGERPARA = screen;
  return row;
}

class Guide : public PlayerTest, protected TestStage {
 protected:
  Guide() {
    write("screen.json", R"({"children": [{"name": "target", "size": [99, 99], "dock": "left"},
                                          {"name": "other", "size": [99, 99], "dock": "right"}]})");
  }

  static GuidedScreen* open() {
    // The old screen goes first, so that its guide or buttons cannot be found in place of the new
    // ones.
    stage().removeAllChildren();
    return add(create<GuidedScreen>());
  }
  static bool shows(std::string_view name) { return stage().find(name) != nullptr; }
  static int progress() { return PlayerModule::instance()->requestGuideStep(kModule); }
};

TEST_F(Guide, DialogsFollowEachOtherAndAreReportedOnce) {
  NewGuideTable::instance()->assign({dialog(1, "Hello"), dialog(2, "Again")});
  GuidedScreen* screen = open();
  // The screen already became visible while it was created; asking a second time must not show or
  // report the step again.
  screen->isSetVisible();
  tap("other");
  // The tap hit the dialog lying over the button, which finished step 1 instead.
  EXPECT_EQ(screen->otherTaps, 0);
  EXPECT_EQ(sent<CSGuideStepFinishWraper>(1),
            (CSGuideStepFinishWraper{.Module = kModule, .Step = 1}));
  EXPECT_EQ(stage().find<Label>("textlabel")->text(), "Again");

  tap("backimage");
  EXPECT_FALSE(shows("backimage"));
  open();
  EXPECT_FALSE(shows("backimage"));
  EXPECT_EQ(progress(), 2);
}

TEST_F(Guide, AFingerMasksAllButItsTargetUntilATouchEndsThere) {
  NewGuideTable::instance()->assign({finger(1)});
  GuidedScreen* screen = open();
  tap("other");
  // This touch begins on the target but ends elsewhere, so it neither taps the button nor finishes
  // the step.
  drag(stage().find("target")->worldFrame().center(), kStageCenter);
  EXPECT_TRUE(shows("guide_finger"));
  // None of the three counts can be negative, so a sum of 0 shows that each of them is 0.
  EXPECT_EQ(screen->otherTaps + screen->targetTaps + progress(), 0);

  tap("target");
  tap("other");
  EXPECT_FALSE(shows("guide_finger"));
  EXPECT_EQ(screen->targetTaps, 1);
  EXPECT_EQ(screen->otherTaps, 1);
  EXPECT_EQ(progress(), 1);
}

TEST_F(Guide, AFingerThatFollowsADialogIsCompletedByItsTarget) {
  NewGuideTable::instance()->assign({dialog(1, "Hello"), finger(2), finger(3, "other")});
  GuidedScreen* screen = open();
  // The first tap closes the dialog; the other two go through the mask to the buttons, which is
  // why two taps are counted but three steps are finished.
  for (const auto* name : {"backimage", "target", "other"}) tap(name);
  EXPECT_EQ(progress(), 3);
  EXPECT_EQ(screen->targetTaps + screen->otherTaps, 2);
  EXPECT_FALSE(shows("guide_mask"));
}

TEST_F(Guide, AMessageBoxTakesPartAndOpensTheNextStepOfItsScreen) {
  NewGuideTable::instance()->assign({on("tiplayer.json", dialog(1, "Say yes")),
                                     on("tiplayer.json", finger(2, "dybtn_queding")), finger(3)});
  GuidedScreen* screen = open();
  // Agreeing makes the screen visible again, and that call is what opens step 3, whose row belongs
  // to the screen and not to the box.
  add(UITipLayer::createQuestion("Sure?", screen, [screen] { screen->isSetVisible(); }), *screen);

  // The first is the guide's dialog over the button, the second its mask.
  tap("dybtn_cancel");
  tap("dybtn_cancel");
  ASSERT_TRUE(shows("tiplayer.json"));
  // Only the dialog was finished. The second tap was swallowed by the mask, so the box was not
  // cancelled either.
  EXPECT_EQ(progress(), 1);
  tap("dybtn_queding");
  tap("target");
  EXPECT_EQ(progress(), 3);
}

TEST_F(Guide, AMessageBoxOverAFingerCanBeClosed) {
  NewGuideTable::instance()->assign({finger(1)});
  add(UITipLayer::createTip(UITipLayer::Kind::Ok, "News"), *open());
  tap("dybtn_queding_1");
  EXPECT_FALSE(shows("tiplayer.json"));
  // Closing the box leaves the step below it unfinished, so the finger is still waiting.
  EXPECT_TRUE(shows("guide_finger"));
}

TEST_F(Guide, TheHubPointsAtAnyButtonOfItsMenu) {
  NewGuideTable::instance()->assign({on(UIBaseGuideLayer::kHubName, finger(1))});
  GuidedHub* hub = add(make<GuidedHub>());
  GuidedScreen* menu = create<GuidedScreen>();
  hub->addChild(menu, 0, UIBaseGuideLayer::kMenuTag);
  // The menu has to be attached under its tag before this call, because the hub finds the target
  // there.
  hub->isSetVisible();
  // The first tap on the other button is masked, the target finishes the step, and the last tap
  // gets through. Each button is thus counted once.
  for (const auto* name : {"other", "target", "other"}) tap(name);
  EXPECT_EQ(progress(), 1);
  EXPECT_EQ(menu->targetTaps, 1);
  EXPECT_EQ(menu->otherTaps, 1);
}

TEST_F(Guide, NothingIsMaskedWhileTheTargetIsOutOfReach) {
  NewGuideTable::instance()->assign({finger(1)});
  GuidedScreen* screen = open();
  Widget& target = screen->layout().get("target");
  // The target is out of reach in two ways in turn, first disabled and then far beyond the stage's
  // right edge. A mask in either case would lock the player out, since the one permitted tap could
  // not be made.
  target.setEnabled(false);
  tap("other");
  target.setEnabled(true);
  target.setX(2 * kStageSize.width);
  tap("other");
  EXPECT_EQ(screen->otherTaps, 2);
  EXPECT_EQ(progress(), 0);
}

TEST_F(Guide, AFingerCanWaitForMaterialOrForATask) {
  NewGuideElement row = finger(1);
  row.REMARK1 = "8_8";
  NewGuideTable::instance()->assign({row});
  for (const int count : {3, 4}) {
    // The count is set before the screen opens, because that is when the condition is checked.
    // Three of the item are too few and four are enough; the step is not finished in between, so
    // it can come up again.
    player().ItemPack[0] = {.Id = 1001001, .Count = count};
    open();
    EXPECT_EQ(shows("guide_finger"), count == 4);
  }

  // Under this condition the second parameter is a task id, and whether that task is finished has
  // to be asked of the server.
  row.CONDITIONTYPE = 2;
  NewGuideTable::instance()->assign({row});
  TaskModule::instance()->initialize();
  open();
  EXPECT_EQ(sent<CSTaskIsFinishedWraper>(1).TaskID, kModule);
  run(1);
  // Without an answer the finger stays away, however long the screen has been open.
  EXPECT_FALSE(shows("guide_finger"));
  receive(SCIsTaskFinishedWraper{.IsFinished = 1});
  run(0.2f);
  EXPECT_TRUE(shows("guide_finger"));
}

}  // namespace
