/*
 * Checks the small mechanisms that connect the program's parts: modules and loopers run by
 * LogicFrame, replies decoded by MsgMgr, signals sent to several listeners, and callbacks bound to
 * a target. Modules and loopers join by being constructed, whereas message handlers and signal
 * listeners are connected explicitly. Each test has local objects note their calls and then
 * compares the notes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/framework/CallbackListener.h"
#include "Classes/framework/ComLooper.h"
#include "Classes/framework/IModule.h"
#include "Classes/framework/Log.h"
#include "Classes/framework/Signal.h"
#include "cscommon/protocol/Replies.h"

namespace {

using testing::ElementsAre;
using testing::FloatEq;
using Events = std::vector<std::string>;

// A module that notes its calls in a list shared with the others and answers initialize with a
// chosen result. Constructing it is enough for LogicFrame to find it. The list is held by
// reference and must outlive the module.
struct NotingModule : IModule {
  NotingModule(std::string name, Events& events, ErrorCode result)
      : name(std::move(name)), events(events), result(result) {}
  ErrorCode install() override {
    events.push_back("install " + name);
    return ErrorCode::kSuccess;
  }
  ErrorCode initialize() override {
    events.push_back("initialize " + name);
    return result;
  }

  std::string name;
  Events& events;
  ErrorCode result;
};

TEST(LogicFrame, InstallsEveryModuleFirstAndStopsAtTheFirstFailure) {
  Events events;
  { const NotingModule shortLived("gone", events, ErrorCode::kFailure); }
  // The order of these declarations is the order of the calls. The module of the block above is
  // already destroyed and must not appear in the list.
  const NotingModule a("a", events, ErrorCode::kSuccess), b("b", events, ErrorCode::kFailure),
      c("c", events, ErrorCode::kSuccess);
  EXPECT_FALSE(LogicFrame().initialize());
  // All three are installed before the first initialize; b fails, so c is not initialized.
  EXPECT_THAT(events,
              ElementsAre("install a", "install b", "install c", "initialize a", "initialize b"));
}

// A looper with a chosen period in seconds that notes the elapsed time it is handed. A period of 0
// asks for a call on each frame in which time passes.
struct Ticker : ComLooper {
  explicit Ticker(float period) : period(period) {}
  float loopGap() const override { return period; }
  int loopTrigger(float elapsed) override {
    calls.push_back(elapsed);
    return 1;
  }

  float period;
  std::vector<float> calls;
};

TEST(ComLooper, KeepsTheSurplusOfAPeriodButNotOfAFrame) {
  Ticker slow(0.7f), everyFrame(0);
  LogicFrame frame;
  for (const float dt : {0.5f, 0.5f, 0.0f, 0.45f}) frame.update(dt);
  // With a period of 0.7, the second frame reaches 1.0, triggers, and leaves 0.3 over. The last
  // frame brings that to 0.75 and triggers again, but is handed 0.45, the time since the previous
  // call.
  EXPECT_THAT(slow.calls, ElementsAre(FloatEq(1), FloatEq(0.45f)));
  EXPECT_THAT(everyFrame.calls, ElementsAre(0.5f, 0.5f, 0.45f));
}

// Collects log lines by being the sink of Log for its lifetime. The destructor takes it out again,
// so that Log keeps no pointer to a dead object.
struct ScreenLog : LogSink {
  ScreenLog() { Log::setSink(this); }
  ~ScreenLog() override { Log::setSink(nullptr); }
  void pushLog(std::string_view text) override { lines.emplace_back(text); }

  Events lines;
};

TEST(MsgMgr, DecodesForTheHandlerAndLogsABodyThatDoesNotParse) {
  struct Target {
    ErrorCode refuse(const SCLoginFailedWraper& reply) {
      reasons.push_back(reply.Reason);
      return ErrorCode::kFailure;
    }
    std::vector<int> reasons;
  } target;
  const ScreenLog log;
  MsgMgr dispatcher;
  dispatcher.msgConnect(target, &Target::refuse);

  const std::string body = SCLoginFailedWraper{.Reason = 3}.toString();
  // The handler returns kFailure, but triggerMsg reports success because a handler was found.
  EXPECT_EQ(dispatcher.triggerMsg(4, body), ErrorCode::kSuccess);
  // In protocol buffers this byte announces a number for field 1, and the body ends before that
  // number. The handler is not called, and the result is still success.
  EXPECT_EQ(dispatcher.triggerMsg(4, "\x08"), ErrorCode::kSuccess);
  // Nothing is connected to message 5, which is a failure but adds no line to the log.
  EXPECT_EQ(dispatcher.triggerMsg(5, body), ErrorCode::kFailure);
  Log::debug("a console line never reaches the screen");
  EXPECT_THAT(target.reasons, ElementsAre(3));
  EXPECT_THAT(log.lines, ElementsAre("format proto buffer message[4] failed."));
}

TEST(Signal, AListenerThatWasDisconnectedMeanwhileIsNotCalled) {
  struct Listener {
    int hear(uint16_t signal, int value) {
      heard += value;
      // Disconnects while the signal is still being delivered, possibly the very listener that is
      // running.
      for (Listener* other : toDisconnect) board.sigDisconnect(signal, *other, &Listener::hear);
      return 0;
    }
    Signal& board;
    std::vector<Listener*> toDisconnect;
    int heard = 0;
  };
  Signal board;
  Listener first{board}, second{board}, third{board};
  first.toDisconnect = {&first, &second};
  EXPECT_EQ(board.triggerSignal(1, 5), -1);
  for (Listener* listener : {&first, &second, &third})
    board.sigConnect(1, *listener, &Listener::hear);

  // The first listener hears 5, then removes itself and the second before the second's turn. The
  // third hears both signals, 5 + 10 = 15.
  EXPECT_EQ(board.triggerSignal(1, 5), 0);
  board.triggerSignal(1, 10);
  EXPECT_THAT((std::array{first.heard, second.heard, third.heard}), ElementsAre(5, 0, 15));
}

TEST(CallbackListener, IsSilentOnceItsTargetIsGone) {
  // Being owned by a shared_ptr lets a listener made from a plain pointer notice that the screen
  // is gone, without keeping it alive.
  struct Screen : std::enable_shared_from_this<Screen> {
    explicit Screen(int& calls) : calls(calls) {}
    void withSender(engine::Node*) { ++calls; }
    void plain() { ++calls; }
    int& calls;
  };
  int calls = 0;
  auto screen = std::make_shared<Screen>(calls);
  const CallbackListener listeners[] = {{},
                                        {screen.get(), &Screen::withSender},
                                        {screen.get(), &Screen::plain},
                                        {screen.get(), [&calls] { ++calls; }},
                                        [&calls](engine::Node*) { calls += 10; }};
  for (const auto& listener : listeners) listener.doNotify(nullptr);
  // The empty listener does nothing, the three bound to the screen add 1 each, and the unbound one
  // adds 10.
  EXPECT_EQ(calls, 13);
  screen.reset();
  for (const auto& listener : listeners) listener.doNotify(nullptr);
  // With the screen gone, the unbound listener alone still counts: 13 + 10.
  EXPECT_EQ(calls, 23);
}

}  // namespace
