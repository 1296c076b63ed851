#include <gmock/gmock.h>

#include "Classes/modules/ChatLines.h"
#include "Classes/modules/TalkModule.h"
#include "Classes/screens/chat/Chat.h"
#include "tests/Classes/device/TemporaryHome.h"
#include "tests/Classes/ui/servant/ServantTest.h"

namespace {

class Ticker : public ServantTest {
 protected:
  Ticker() { TalkModule::instance()->initialize(); }

  const engine::Widget& widget(std::string_view name) const { return m_ticker->layout().get(name); }

  TemporaryHome m_home;
  Chat* m_ticker = add(Chat::create());
};

// A battle's skill holds every action that runs on the stage, and may let them go only after a
// line's time is up: the line must still cross whole, its badge beside it.
TEST_F(Ticker, ALineCrossesWholeWithItsBadgeWhileTheStagesActionsAreHeld) {
  const float place = widget("dylab_tip").position().x;
  const float strip = widget("dyimg_tip").size().width;
  receive(SCTalkWraper{.FromPlayer = 101,
                       .ToPlayer = ChatChannel::World,
                       .FromPlayerName = "Alder",
                       .Msg = "Well met",
                       .VipLevel = 2});
  run(0.6f);
  const engine::Widget& line = widget("dylab_tip");
  const engine::Widget& badge = widget("dyimg_vip");
  ASSERT_TRUE(line.isVisible());
  const float gap = line.position().x - badge.position().x;
  const float setOut = line.position().x;
  const auto held = director().pauseRunningActions();

  run(5);
  EXPECT_TRUE(line.isVisible());
  EXPECT_TRUE(badge.isVisible());
  EXPECT_LT(line.position().x, setOut - 100);
  EXPECT_FLOAT_EQ(line.position().x - badge.position().x, gap);
  run(4.3f);
  EXPECT_TRUE(widget("dyimg_tip").isVisible());
  // Once it has come the whole way, its last letters at the strip's near edge, it is put away.
  run(0.8f);
  EXPECT_FALSE(widget("dyimg_tip").isVisible());
  // It set out 100 beyond its place and went its own width and the strip's.
  EXPECT_NEAR(line.position().x + line.size().width, place + 100 - strip, 0.5);
  director().resumeActions(held);
}

}  // namespace
