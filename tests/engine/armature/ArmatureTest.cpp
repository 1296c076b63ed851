/*
 * Checks playback, loading and failure handling of armatures with a small crane whose pose can be
 * worked out by hand. Each test writes the crane's file into its own content folder, puts an
 * armature on the stage and steps the director; completions gather in completed, and poses are
 * read from rendered pixels. A placeholder for a damaged file has to complete as well, so that
 * code waiting for the end of a movement still goes on.
 */
#include "engine/armature/Armature.h"

#include <filesystem>

#include "engine/armature/ArmatureStore.h"
#include "engine/armature/Skeleton.h"
#include "tests/engine/draw/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// A white square of 10 points at the end of an arm that is 50 long and points right.
constexpr std::string_view kCrane = R"({"armatures": [{
  "name": "crane", "box": [-20, 0, 80, 100],
  "bones": [{"name": "arm"}, {"name": "hook", "parent": "arm", "image": "hook.png", "at": [50, 0]}],
  "movements": [
    {"name": "idle", "seconds": 1, "loop": true, "tracks": []},
    {"name": "lift", "seconds": 1, "tracks": [
      {"bone": "arm", "keys": [{"t": 0, "rotation": 0}, {"t": 1, "rotation": -90}]}]}]}]})";

class ArmatureTest : public DrawingTest {
 protected:
  ArmatureTest() {
    write("crane.json", kCrane);
    writeSquares("hook.png", 10, {{kWhite}});
  }

  /// With its origin at (100, 100), and its completions going to `completed`.
  Armature* stage(Armature* armature) {
    armature->setPosition({100, 100});
    armature->onComplete([this](const std::string& movement) { completed.push_back(movement); });
    Director::instance()->stage().addChild(armature);
    return armature;
  }
  Armature* crane() { return stage(Armature::create("crane.json", "crane")); }

  std::vector<std::string> completed;
};

TEST_F(ArmatureTest, AOneShotCompletesOnceAndHoldsItsLastFrameInTheNodesColour) {
  Armature* armature = crane();
  armature->setColor(kRed);
  armature->play("lift");
  step(0.9f);
  EXPECT_EQ(armature->currentMovement(), "lift");
  EXPECT_THAT(completed, IsEmpty());

  // The first step passes the end of the 1 second movement, and the second shows that no further
  // completion follows.
  step(0.5f);
  step(5);
  render();
  EXPECT_THAT(completed, ElementsAre("lift"));
  EXPECT_EQ(armature->currentMovement(), "");
  // The last key turns the arm by -90 degrees, which takes the hook from (50, 0) to (0, 50), or
  // (100, 150) on the stage. The white picture shows red through the node's colour. At (150, 100),
  // where the hook hangs at rest, nothing may be left.
  EXPECT_THAT(pixel(100, 150), IsAbout(kRed));
  EXPECT_THAT(pixel(150, 100), IsAbout(kBlack));
}

TEST_F(ArmatureTest, LoopsAsAuthoredOrAsAsked) {
  using enum Armature::Repeat;
  const std::tuple<int, Armature::Repeat, std::string_view> cases[] = {
      {0, AsAuthored, "idle"}, {0, Once, ""}, {1, AsAuthored, ""}, {1, Loop, "lift"}};
  // Armatures from earlier cases stay on the stage, but they have either finished or loop without
  // completing, so they add nothing to completed. The 2.5 seconds outlast both movements, so a
  // name that remains means a loop.
  for (const auto& [index, repeat, stillPlaying] : cases) {
    completed.clear();
    Armature* armature = crane();
    armature->play(index, repeat);
    step(2.5f);
    EXPECT_EQ(armature->currentMovement(), stillPlaying);
    EXPECT_EQ(completed.empty(), !stillPlaying.empty());
  }
}

TEST_F(ArmatureTest, OnlyAKnownMovementEndsAPause) {
  Armature* armature = crane();
  armature->play("lift");
  armature->pause();
  // The crane has movements 0 and 1 only, so this name and the two indices after it are unknown,
  // and none of them may end the pause or replace lift.
  armature->play("fly");
  armature->play(2);
  armature->play(-1);
  step(2);
  EXPECT_EQ(armature->currentMovement(), "lift");

  armature->play("lift");
  step(2);
  EXPECT_THAT(completed, ElementsAre("lift"));
}

TEST_F(ArmatureTest, TheListenerMayRemoveTheArmatureAndUnloadItsFile) {
  const Weak<Armature> armature = crane();
  armature->onComplete([&] {
    // Replacing the listener from inside itself means that the running function must outlive its
    // own replacement. The armature must also survive its removal and the unloading of its file
    // until the call returns, since play comes last.
    armature->onComplete([] {});
    armature->removeFromParent();
    ArmatureStore::unload("crane.json");
    armature->play("idle");
  });
  armature->play("lift");
  step(2);
  EXPECT_EQ(armature.get(), nullptr);
  EXPECT_FALSE(ArmatureStore::isLoaded("crane.json"));
}

TEST_F(ArmatureTest, ALiveArmatureOutlastsAPurgeAndMovesWithItsAnchor) {
  Armature* armature = crane();
  EXPECT_EQ(armature->size(), (Size{80, 100}));
  Content::purgeCaches();
  EXPECT_FALSE(ArmatureStore::isLoaded("crane.json"));

  armature->setAnchor({0.5f, 0.5f});
  render();
  // The box starts at (-20, 0) and measures 80 by 100, so its centre is (20, 50). Anchoring that
  // at (100, 100) puts the origin at (80, 50), and the hook, 50 further right, at (130, 50).
  EXPECT_THAT(pixel(130, 50), IsAbout(kWhite));
}

TEST_F(ArmatureTest, AnAsynchronousLoadCompletesOnceEvenWhenItFails) {
  int completions = 0;
  ArmatureStore::loadAsync("crane.json", [&] { ++completions; });
  ArmatureStore::loadAsync("lost.json", [&] { ++completions; });
  // Neither callback may run inside loadAsync itself; two steps of no length are enough for both,
  // the lost file included.
  EXPECT_EQ(completions, 0);
  step(0);
  step(0);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(Armature::create("crane")->hasMovement("lift"));
}

TEST_F(ArmatureTest, ADamagedFileGivesOneReportAndAPlaceholderThatCompletes) {
  constexpr std::string_view kMissing = "(missing)";
  const std::pair<std::string_view, std::string_view> damages[] = {
      {"the whole file", kMissing},
      {"]}]}]}]}", ""},
      {"armatures", "figures"},
      {"80, 100", "0, 100"},
      {R"("parent": "arm")", R"("parent": "hook")"},
      {R"("bone": "arm")", R"("bone": 7)"},
      {R"("t": 0)", R"("t": 2)"},
      {"movements", "moves"},
  };
  for (const auto& [sound, damaged] : damages) {
    SCOPED_TRACE(sound);
    std::string file(kCrane);
    if (damaged == kMissing) {
      std::filesystem::remove(pathOf("crane.json"));
    } else {
      // The replacement hits the first match, and a text that isn't found makes replace throw, so
      // a damage that no longer fits the crane can't pass unnoticed. The parent case makes hook
      // its own parent, and the key case puts the first key after the second.
      write("crane.json", file.replace(file.find(sound), sound.size(), damaged));
    }
    // Without this, the load below could be served from the store and never see the damaged file.
    ArmatureStore::unloadAll();
    Content::clearReports();
    completed.clear();

    ArmatureStore::load("crane.json");
    stage(Armature::create("crane"))->play("lift");
    step(1);
    EXPECT_THAT(Content::reports(), ElementsAre(StartsWith("crane.json: ")));
    EXPECT_THAT(completed, ElementsAre("lift"));
  }
}

TEST(CurveTest, EasesTowardsTheLaterKeyAndHoldsBeyondItsEnds) {
  const std::pair<Easing, float> quarterWay[] = {{Easing::Linear, 14},
                                                 {Easing::Smooth, 12.5f},
                                                 {Easing::In, 11},
                                                 {Easing::Out, 17},
                                                 {Easing::Step, 10}};
  for (const auto& [easing, expected] : quarterWay) {
    const Curve curve{{{1, 10}, {5, 26, easing}}};
    // Time 2 is a quarter of the way from 1 to 5, so Linear gives 10 + 16 / 4 = 14 and In, which
    // squares the quarter, gives 10 + 16 / 16 = 11. Step keeps the earlier value until the later
    // key is reached.
    EXPECT_FLOAT_EQ(curve.at(2, 0), expected);
    EXPECT_EQ(curve.at(0, 0), 10);
    EXPECT_EQ(curve.at(5, 0), 26);
  }
}

}  // namespace
}  // namespace engine
