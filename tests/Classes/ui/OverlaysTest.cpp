/*
 * Puts the game's overlays above a screen that counts taps, and checks what they show, when they
 * block the screen and when they leave. A tap in the corner tells whether an overlay is modal, and
 * a walk over the visible labels tells what the player can read. Times are given in simulated
 * seconds, often a little before and after a limit, so that both sides of it are checked.
 */
#include <gmock/gmock.h>

#include "Classes/ui/boxes/Notice.h"
#include "Classes/ui/boxes/TipLayer.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/root/LoadingResLayer.h"
#include "Classes/ui/root/SysTipLayer.h"
#include "Classes/ui/root/TextTipLayer.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "cscommon/tables/GeneralTables.h"
#include "tests/cscommon/tables/TablesTest.h"
#include "tests/engine/TestStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A screen that counts the taps which reach it, under whatever the test adds.
class Overlays : public TablesTest, protected TestStage {
 protected:
  Overlays() {
    // The panel covers the whole stage and has a touch group of its own. It is added before the
    // overlays, so they lie over it.
    add(Panel::create(kStageSize), *add(TouchGroup::create()))->onTap([this] { ++m_taps; });
  }
  // After each test, no problem with a file or other content may have been reported.
  void TearDown() override { EXPECT_THAT(Content::reports(), IsEmpty()); }

  bool screenTakesTaps() {
    const int before = m_taps;
    // The tap is judged by the change in the count, so earlier taps in the same test do not
    // matter.
    tap(Vec2{5, 5});
    return m_taps > before;
  }

  static std::vector<std::string> textsIn(const Node& node) {
    std::vector<std::string> texts;
    const auto* label = dynamic_cast<const Label*>(&node);
    // Labels that are hidden or blank are left out, and the rest come in the order of the tree,
    // which the tests rely on.
    if (label && label->isShownOnStage() && !label->text().empty()) texts.push_back(label->text());
    for (const Node* child : node.children()) {
      std::ranges::move(textsIn(*child), std::back_inserter(texts));
    }
    return texts;
  }

  int m_taps = 0;
};

TEST_F(Overlays, AMessageBoxSpreadsItsLinesOverTwoLabels) {
  struct Case {
    std::string text;
    std::vector<std::string> center, end;
  };
  // Texts may hold a backslash and an n for a line break, next to real ones. A single line goes to
  // the end label and two lines are split between both; from three lines on, all of them go to the
  // center label. A break at the very end does not count as a line.
  const Case cases[] = {{"a", {}, {"a"}},
                        {"a\\n", {}, {"a"}},
                        {"a\\nb", {"a"}, {"b"}},
                        {"a\\nb\nc", {"a\nb\nc"}, {}}};
  for (const Case& test : cases) {
    UITipLayer* box = add(UITipLayer::createTip(UITipLayer::Kind::Ok, test.text));
    EXPECT_EQ(textsIn(*box->find("dylab_center")), test.center) << test.text;
    EXPECT_EQ(textsIn(*box->find("dylab_end")), test.end) << test.text;
  }
}

TEST_F(Overlays, AQuestionIsModalAndAnswersOnlyALivingOwner) {
  int agreed = 0;
  Node* owner = add(Node::create());
  const auto askAndTap = [&](std::string_view button, bool ownerLeaves) {
    add(UITipLayer::createQuestion("Sure?", owner, [&] { ++agreed; }));
    if (ownerLeaves) owner->removeFromParent();
    step();
    EXPECT_FALSE(screenTakesTaps());
    tap(button);
    EXPECT_TRUE(screenTakesTaps());
  };
  askAndTap("dybtn_cancel", false);
  askAndTap("dybtn_queding", false);
  askAndTap("dybtn_queding", true);
  // Three questions were asked: one was cancelled, one was agreed to, and the last was agreed to
  // after its owner had left, so its callback did not run.
  EXPECT_EQ(agreed, 1);
}

TEST_F(Overlays, SystemTipsAreModalAndTheFatalOneEndsTheGame) {
  UITextTable::instance()->assign(
      {{"suo_xv_jin_bi_bu_zu", "No coins"}, {"ti_shi_wei_ding_yi", "Code %d"}});
  const Node& tips = *add(SysTipLayer::create());
  SysTipLayer::showTipByIndex(5);
  // Tip 13 has no text of its own here and falls back to the general one with its number filled
  // in.
  SysTipLayer::showTipByIndex(13);
  EXPECT_THAT(textsIn(tips), ElementsAre("No coins", "Code 13"));
  EXPECT_FALSE(screenTakesTaps());
  tap("tip_ok");
  // The tip shown last lies on top, so the button closed that one and left the first.
  EXPECT_THAT(textsIn(tips), ElementsAre("No coins"));
  // A tip without buttons could not be closed, so none is created.
  EXPECT_EQ(TipLayer::createTip(0, "no buttons", {}), nullptr);

  SysTipLayer::showEndGameTip("suo_xv_jin_bi_bu_zu");
  tap("tip_ok");
  step();
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(Overlays, FloatingTextsFollowEachOtherAndWaitWhenHidden) {
  TextTipLayer* tips = add(TextTipLayer::create());
  tips->push_back({"one", "two", "three"});
  run(0.3f);
  EXPECT_THAT(textsIn(*tips), ElementsAre("one", "two"));
  // The older text has floated higher, which keeps the two from covering each other.
  EXPECT_GT(tips->children()[0]->position().y, tips->children()[1]->position().y);
  run(1.5f);
  EXPECT_THAT(textsIn(*tips), ElementsAre("two", "three"));

  tips->push_back({"four", "five"});
  tips->hideTextTips();
  run(1);
  EXPECT_THAT(textsIn(*tips), IsEmpty());
  // An empty list adds no text but brings the tips back into view, and of the waiting texts only
  // the last is left to show.
  tips->push_back({});
  EXPECT_THAT(textsIn(*tips), ElementsAre("five"));
}

TEST_F(Overlays, TheLoadingOverlayStopsAtATableThatIsMissing) {
  // Only these two tables are supplied, so loading gets through them and stops at the hero table.
  for (const auto* file : {"table/servantmodel.bin", "table/master.bin"}) {
    m_files[file] = Files::read(file).value();
  }
  LoadingResLayer* overlay = add(LoadingResLayer::create());
  EXPECT_TRUE(screenTakesTaps());

  overlay->beginLoadingRes(GameTableModule::TeamFormation);
  run(1);
  EXPECT_THAT(m_shown, ElementsAre("hero.bin 未找到"));
  EXPECT_EQ(overlay->layout().bar("dysld_progress_updata").percent(), 53);
  // The overlay keeps blocking after the failure, so the game cannot be played with tables half
  // loaded.
  EXPECT_FALSE(screenTakesTaps());
}

TEST_F(Overlays, AWaitBlocksUntilItsLastAnswerAndItsAnimationNeverFlickers) {
  const Node& animation = *add(WaitRequestLayer::create())->find("waiting_animation");
  EXPECT_TRUE(screenTakesTaps());

  WaitRequestLayer::beginWaitNetRequest(1);
  EXPECT_FALSE(screenTakesTaps());
  run(1);
  WaitRequestLayer::beginWaitNetRequest(2);
  // 2.4 seconds have passed since the first request but only 1.4 since the second. The animation
  // comes between 1.4 and 1.6 seconds after the latest request.
  run(1.4f);
  EXPECT_FALSE(animation.isVisible()) << "the second request starts the delay again";
  run(0.2f);
  EXPECT_TRUE(animation.isVisible());

  // Request 1 is still open, so this answer alone must not release the screen.
  WaitRequestLayer::endWaitNetRequest(2);
  step();
  EXPECT_FALSE(screenTakesTaps());
  WaitRequestLayer::endWaitNetRequest(1);
  run(1.2f);
  EXPECT_TRUE(screenTakesTaps());
  // Taps are released at once, while the animation stays for another 1.2 to 1.5 seconds; requests
  // that follow each other closely thus do not make it blink.
  EXPECT_TRUE(animation.isVisible());
  run(0.3f);
  EXPECT_FALSE(animation.isVisible());
}

TEST_F(Overlays, ANoticeFitsItsBackgroundAndLastsTwoSecondsFromItsLatestText) {
  auto* label = add(Label::create(""));
  auto* background = add(Panel::create());
  Notice notice;
  notice.attach(*label, background);
  EXPECT_FALSE(label->isVisible());

  notice.show("Sold.");
  EXPECT_EQ(background->size().width, label->size().width + Notice::kMargin.width);
  EXPECT_EQ(background->size().height, label->size().height + Notice::kMargin.height);
  run(1.5f);
  notice.show("Sold again.");
  // The new text has another width, so the background is measured again on each show.
  EXPECT_EQ(background->size().width, label->size().width + Notice::kMargin.width);
  run(1.5f);
  // 3 seconds have passed since the first text but 1.5 since the second, which started the time
  // again. Another 0.6 makes 2.1, just past the limit.
  EXPECT_TRUE(label->isVisible() && background->isVisible());
  run(0.6f);
  EXPECT_FALSE(label->isVisible() || background->isVisible());
}

}  // namespace
