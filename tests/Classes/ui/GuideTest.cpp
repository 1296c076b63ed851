#include "Classes/modules/TaskModule.h"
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
    isSetVisible();
    return true;
  }

  int targetTaps = 0;
  int otherTaps = 0;
};

/// Step `number` of the module, due once the step before it is finished.
NewGuideElement guideRow(int number, int resultType, const std::string& result) {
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
NewGuideElement dialog(int number, const std::string& text) { return guideRow(number, 1, text); }
NewGuideElement finger(int number) { return guideRow(number, 2, "target"); }

class Guide : public PlayerTest, protected TestStage {
 protected:
  Guide() {
    write("screen.json", R"({"children": [{"name": "target", "size": [99, 99], "dock": "left"},
                                          {"name": "other", "size": [99, 99], "dock": "right"}]})");
  }

  static GuidedScreen* open() {
    stage().removeAllChildren();
    return add(create<GuidedScreen>());
  }
  static bool shows(std::string_view name) { return stage().find(name) != nullptr; }
  static int progress() { return PlayerModule::instance()->requestGuideStep(kModule); }
};

TEST_F(Guide, DialogsFollowEachOtherAndAreReportedOnce) {
  NewGuideTable::instance()->assign({dialog(1, "Hello"), dialog(2, "Again")});
  GuidedScreen* screen = open();
  screen->isSetVisible();
  tap("other");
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
  drag(stage().find("target")->worldFrame().center(), kStageCenter);
  EXPECT_TRUE(shows("guide_finger"));
  EXPECT_EQ(screen->otherTaps + screen->targetTaps + progress(), 0);

  tap("target");
  tap("other");
  EXPECT_FALSE(shows("guide_finger"));
  EXPECT_EQ(screen->targetTaps, 1);
  EXPECT_EQ(screen->otherTaps, 1);
  EXPECT_EQ(progress(), 1);
}

TEST_F(Guide, AFingerCanWaitForMaterialOrForATask) {
  NewGuideElement row = finger(1);
  row.REMARK1 = "8_8";
  NewGuideTable::instance()->assign({row});
  for (const int count : {3, 4}) {
    player().ItemPack[0] = {.Id = 1001001, .Count = count};
    open();
    EXPECT_EQ(shows("guide_finger"), count == 4);
  }

  row.CONDITIONTYPE = 2;
  NewGuideTable::instance()->assign({row});
  TaskModule::instance()->initialize();
  open();
  EXPECT_EQ(sent<CSTaskIsFinishedWraper>(1).TaskID, kModule);
  run(1);
  EXPECT_FALSE(shows("guide_finger"));
  receive(SCIsTaskFinishedWraper{.IsFinished = 1});
  run(0.2f);
  EXPECT_TRUE(shows("guide_finger"));
}

}  // namespace
