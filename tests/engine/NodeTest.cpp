/*
 * Checks node lifetime, child order, timers, actions and posted work by stepping the director by
 * hand, so time passes only as each test says. A node that nobody keeps lives until the end of the
 * frame, and the tests watch for its release through Weak, which reads as empty once the node is
 * gone. Much of the rest pins down what happens when callbacks change the scene that is running
 * them.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TouchGroup.h"
#include "tests/engine/TestStage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Work = std::function<void()>;

class Nodes : public testing::Test, protected TestStage {};

/// Runs a function when it enters the stage and another when it leaves.
struct Hooked : Node {
  void onEnter() override { entered(); }
  void onExit() override { exited(); }
  // Empty functions stand in by default, because calling a std::function that holds nothing
  // throws.
  Work entered = [] {};
  Work exited = [] {};
};

TEST_F(Nodes, AScreenCanRemoveItselfInEveryKindOfCallback) {
  using Arm = std::function<void(Hooked&, Work)>;
  const std::pair<const char*, Arm> callbacks[] = {
      {"frame", [](Node& screen, Work work) { screen.everyFrame(work); }},
      {"timer", [](Node& screen, Work work) { screen.after(0.1f, work); }},
      {"action",
       [](Node& screen, Work work) {
         // The second call falls due in the same frame as the first, so it must be dropped once
         // the first has removed the screen.
         screen.runAction(act::sequence({act::delay(0.1f), act::call(work), act::call(work)}));
       }},
      {"child's action",
       [](Node& screen, Work work) {
         add(Node::create(), screen)->runAction(act::forever(act::call(work)));
       }},
      {"armature",
       [](Node& screen, Work work) {
         Armature* placeholder = add(Armature::create("unknown"), screen);
         placeholder->onComplete(work);
         placeholder->play(0);
       }},
      {"touch",
       [](Node& screen, Work work) {
         add(Panel::create(kStageSize), *add(TouchGroup::create(), screen))->onTap(work);
       }},
      {"posted", [](Node&, Work work) { director().post(work); }},
      {"notice",
       [](Node& screen, Work work) {
         director().observe("event_come_to_foreground", screen, work);
         // The callback is armed before the screen is added, so the notice is posted and goes out
         // in the first step, when the screen is on stage.
         director().post([] { director().notify("event_come_to_foreground"); });
       }},
      {"enter", [](Hooked& screen, Work work) { screen.entered = work; }},
  };
  for (const auto& [kind, arm] : callbacks) {
    SCOPED_TRACE(kind);
    int calls = 0;
    const Weak<Hooked> screen = make<Hooked>();
    arm(*screen, [&] {
      ++calls;
      screen->removeFromParent();
      ASSERT_TRUE(screen) << "it must live to the end of the frame";
      // A timer set on a screen that has already left must not fire; if it did, calls would reach
      // 2.
      screen->after(0, [&] { ++calls; });
    });
    add(screen.get());
    step();
    tap(kStageCenter);
    run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(screen);
  }
}

TEST_F(Nodes, LiveToTheEndOfTheFrameUnlessKept) {
  const Weak<Node> loose = Node::create();
  const Ref<Node> kept = Node::create();
  const Weak<Node> child = add(Node::create(), *kept);
  EXPECT_TRUE(loose);
  step();
  EXPECT_FALSE(loose);
  EXPECT_TRUE(child);
}

TEST_F(Nodes, ChildrenAreOrderedByZAndRemovedByTagOldestFirst) {
  Node* parent = add(Node::create());
  Node* oldest = Node::create();
  Node* newer = Node::create();
  Node* untagged = Node::create();
  parent->addChild(oldest, 5, 7);
  parent->addChild(newer, -1, 7);
  parent->addChild(untagged, 5);
  EXPECT_THAT(parent->children(), ElementsAre(newer, oldest, untagged));
  // Among equal z the order of adding decides, not the time of the change: newer lands between
  // oldest and untagged, which were added before and after it.
  newer->setZ(5);
  EXPECT_THAT(parent->children(), ElementsAre(oldest, newer, untagged));
  newer->setZ(-1);
  // Both oldest and newer carry tag 7. The one added first goes, although newer now stands first
  // among the children.
  parent->removeChildByTag(7);
  EXPECT_THAT(parent->children(), ElementsAre(newer, untagged));
}

TEST_F(Nodes, TimersRunOnStageOnlyAndGetTheRealElapsedTime) {
  std::vector<float> ticks;
  const Ref<Node> node = Node::create();
  node->setVisible(false);
  TimerId timer = TimerId::None;
  // The timer is captured by reference because its id is known only after every returns. The 5
  // seconds off stage don't count. On stage the first frame of 0.5 passes the 0.25 interval and
  // gives one tick of 0.5, not two; retimed to 1, the next tick takes two frames.
  timer = node->every(0.25f, [&](float elapsed) {
    ticks.push_back(elapsed);
    ticks.size() == 1 ? node->retime(timer, 1) : node->cancel(timer);
  });
  step(5);
  add(node.get());
  for (int frame = 0; frame < 8; ++frame) step(0.5f);
  EXPECT_THAT(ticks, ElementsAre(0.5f, 1));
}

TEST_F(Nodes, ActionsCarryLeftOverTimeAndEndExactly) {
  Node* node = add(Node::create());
  // The negative duration moves the node to x = 10 at once, and the two repeats take it to 30 over
  // 2 seconds, so it is at 25 after 1.5. At 3 seconds the spawn has had the 1 second left over:
  // the fade is done, and the scale is halfway from 1 to 3.
  node->runAction(act::sequence({act::moveTo(-1, {10, 0}), act::delay(0),
                                 act::repeat(act::moveBy(1, {10, 0}), 2),
                                 act::spawn({act::fadeOut(1), act::scaleTo(2, 3)})}));
  node->runAction(act::sequence({act::delay(1.5f), act::moveBy(1, {0, 8})}));
  step(1.5f);
  EXPECT_EQ(node->position(), (Vec2{25, 0}));
  step(1.5f);
  EXPECT_EQ(node->position(), (Vec2{30, 8}));
  EXPECT_EQ(node->opacity(), 0);
  EXPECT_EQ(node->scale().x, 2);
  step(9);
  EXPECT_EQ(node->scale().x, 3);
  EXPECT_FALSE(node->hasActions());
}

TEST_F(Nodes, PausingAllActionsHoldsOnlyThoseThatWereRunning) {
  Node* early = add(Node::create());
  Node* gone = add(Node::create());
  early->runAction(act::moveBy(4, {4, 0}));
  gone->runAction(act::delay(4));
  const auto held = director().pauseRunningActions();

  Node* late = add(Node::create());
  late->runAction(act::moveBy(4, {4, 0}));
  // This node leaves while its action is in the held set, so resuming must cope with it.
  gone->removeFromParent();
  step(1);
  director().resumeActions(held);
  step(1);
  // Both move 1 point a second. Early was held for the first of the two seconds, while late began
  // after the pause and ran through both.
  EXPECT_EQ(early->position().x, 1);
  EXPECT_EQ(late->position().x, 2);
}

TEST_F(Nodes, PostedWorkRunsInOrderAndEndingIsDeferred) {
  std::vector<int> order;
  Hooked* scene = make<Hooked>();
  scene->exited = [&] { order.push_back(3); };
  director().runScene(scene);
  std::thread([&] {
    director().post([&] { order.push_back(1); });
    director().post([&] {
      director().end();
      order.push_back(2);
    });
  }).join();
  // Joining the thread only proves that the work was posted; it runs on the next step, and the
  // scene exits after the work that asked for the end.
  EXPECT_TRUE(order.empty());
  step();
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(Nodes, WorkForTheFrameAfterNextLetsTheNextFrameGoFirst) {
  std::vector<int> order;
  director().postAfterNextFrame([&] { order.push_back(2); });
  director().post([&] { order.push_back(1); });
  step();
  EXPECT_THAT(order, ElementsAre(1));
  EXPECT_TRUE(director().hasPostedWork());
  step();
  EXPECT_THAT(order, ElementsAre(1, 2));
  EXPECT_FALSE(director().hasPostedWork());
}

TEST_F(Nodes, APausedDirectorStillTakesTouchesOnItsOneMessageBox) {
  int frames = 0;
  add(Node::create())->everyFrame([&] { ++frames; });
  director().setPaused(true);
  director().showMessageBox("hero.bin is missing", "message");
  director().showMessageBox("hero.bin is missing", "message");
  step();
  // One tap has to clear the message, which shows that the second identical call added no second
  // box.
  tap("system_ok");
  EXPECT_EQ(stage().find("system_message"), nullptr);
  EXPECT_EQ(frames, 0);
}

}  // namespace
}  // namespace engine
