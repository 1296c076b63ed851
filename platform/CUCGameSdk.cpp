/*
 * Plays the part of a channel SDK inside the process. Requests read one shared state, which the
 * `standin` setters prepare, and post their answers to a callback thread instead of calling back
 * directly. Login, payment and start succeed unless told otherwise.
 */
#include "platform/CUCGameSdk.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

#include "platform/CallbackThread.h"

namespace ucgamesdk {
namespace {

constexpr int kPayWayId = 1;
constexpr const char* kPayWayName = "stand-in";

// The flags and counters are atomic and need no lock; the texts and the question are read and
// written under the mutex.
struct Channel {
  std::mutex mutex;  ///< Guards the two texts and the question.
  std::string player = "newcomer";
  std::string sessionId;
  standin::ExitQuestion exitQuestion;
  std::atomic<bool> pays = true;
  std::atomic<bool> exits = true;
  std::atomic<int> startCode = kSuccess;
  /// Makes each order's id a new one, as a channel's are.
  std::atomic<int> payments = 0;
  CallbackThread thread;
};

Channel& channel() {
  static Channel channel;
  return channel;
}

void report(Callback callback, int code, const char* message) {
  // Only the pointer to the message is copied into the task, so the text must outlive it, as the
  // literals passed here do.
  channel().thread.post([=] { callback(code, message); });
}

}  // namespace

void CUCGameSdk::setLogLevel(int level) { spdlog::debug("channel: log level {}", level); }

void CUCGameSdk::setOrientation(int orientation) {
  spdlog::debug("channel: orientation {}", orientation);
}

void CUCGameSdk::setLoginUISwitch(int mode) { spdlog::debug("channel: login window {}", mode); }

// The stand-in has no window in which the player could log out or open its menu.
void CUCGameSdk::setLogoutCallback(Callback) {}
void CUCGameSdk::createFloatButton(Callback) {}
void CUCGameSdk::showFloatButton(float, float, bool) {}

void CUCGameSdk::initSDK(bool, int, int developerId, int gameId, int, std::string_view serverName,
                         bool, bool, Callback callback) {
  spdlog::debug("channel: starting game {} of developer {} on {}", gameId, developerId, serverName);
  const int code = channel().startCode;
  report(callback, code, code == kSuccess ? "started" : "The channel SDK could not start.");
}

void CUCGameSdk::login(Callback callback) {
  {
    const std::lock_guard lock(channel().mutex);
    // The session id is fixed at login, so a later `setPlayer` shows in `getSid` only after the
    // next login.
    channel().sessionId = channel().player;
  }
  report(callback, kSuccess, "logged in");
  report(callback, kLoginWindowClosed, "login window closed");
}

std::string CUCGameSdk::getSid() {
  const std::lock_guard lock(channel().mutex);
  return channel().sessionId;
}

void CUCGameSdk::submitExtendData(std::string_view type, std::string_view json) {
  spdlog::debug("channel: {} {}", type, json);
}

void CUCGameSdk::pay(bool, float amount, int, std::string_view, std::string_view, std::string_view,
                     std::string_view customInfo, std::string_view, std::string_view productId,
                     PayCallback callback) {
  // The outcome is settled at the call; a later `setPays` does not change an order already posted.
  const int code = channel().pays ? kSuccess : kPaymentLeft;
  const int payment = ++channel().payments;
  // The id is built now, because the views may no longer be valid when the task runs. Custom info
  // "a" and product "p" give "a#1#p" for the first payment.
  channel().thread.post([=, orderId = fmt::format("{}#{}#{}", customInfo, payment, productId)] {
    callback(code, orderId.c_str(), amount, kPayWayId, kPayWayName);
  });
}

void CUCGameSdk::exitSDK(Callback callback) {
  const auto answer = [callback](bool exits) {
    report(callback, exits ? kExitGame : kContinueGame, "exit question answered");
  };
  standin::ExitQuestion ask;
  {
    const std::lock_guard lock(channel().mutex);
    // Copied out so that it runs without the lock: a question that called `setExitQuestion` would
    // otherwise block on the mutex its own thread holds.
    ask = channel().exitQuestion;
  }
  // The question gets `answer`, which owns a copy of the callback and so can be called later.
  // Without a question the `exits` flag decides.
  ask ? ask(answer) : answer(channel().exits);
}

void standin::setPlayer(std::string_view name) {
  const std::lock_guard lock(channel().mutex);
  channel().player = name;
}

void standin::setPays(bool pays) { channel().pays = pays; }

void standin::setExits(bool exits) { channel().exits = exits; }

void standin::setExitQuestion(ExitQuestion ask) {
  const std::lock_guard lock(channel().mutex);
  channel().exitQuestion = std::move(ask);
}

void standin::setStartCode(int code) { channel().startCode = code; }

bool standin::isBusy() { return channel().thread.isBusy(); }

}  // namespace ucgamesdk
