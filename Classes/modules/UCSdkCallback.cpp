/*
 * Turns the channel SDK's results into flags and a session id in `UCSdk`, and into work posted to
 * the engine's director. A good login stores the id and the flags at once, then posts the step
 * that goes on to the game's own login with that id. A payment is kept on the device first and
 * reported through the player afterwards. Several of the other callbacks only write to the log.
 */
#include "Classes/modules/UCSdkCallback.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "Classes/device/GameServerData.h"
#include "Classes/device/PaidOrders.h"
#include "Classes/framework/Frontend.h"
#include "Classes/framework/Log.h"
#include "Classes/modules/LoginModule.h"
#include "Classes/modules/UCSdk.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/base/StringUtil.h"
#include "engine/Director.h"
#include "platform/CUCGameSdk.h"

namespace UCSdkCallback {
namespace {

using namespace ucgamesdk;

constexpr int kMaxRestarts = 10;
constexpr size_t kSessionIdLength = 42;
constexpr std::string_view kBoxTitle = "Channel";
constexpr std::string_view kUserCenterClosed = "user closed the user center UI, backed to game UI";

// The SDK's texts may be null, from which a `std::string` must not be built, so they pass through
// here first.
std::string textOf(const char* text) { return text ? text : ""; }

void post(std::function<void()> work) { engine::Director::instance()->post(std::move(work)); }

// The text is owned by the posted work, but the title is only a view. Its characters must still
// exist when the box is shown, as those of literals and constants do.
void postMessageBox(std::string text, std::string_view title) {
  post([text = std::move(text), title] { Frontend::instance()->showMessageBox(text, title); });
}

void logReceived(std::string_view callback, int code, const char* message) {
  Log::debug("received {}: code={}, msg={}", callback, code, textOf(message));
}

void logUnknown(int code, const char* message) {
  Log::debug("unknown error: code={}, msg={}", code, textOf(message));
}

void goOnToLoginServer(const std::string& sessionId) {
  CUCGameSdk::createFloatButton(floatMenu_callback);
  CUCGameSdk::showFloatButton(100, 30, true);
  // The flag is set before the login request goes out, so that `LoginModule` already knows of the
  // channel login by then.
  LoginModule::instance()->setChannelLoggedIn(true);
  LoginModule::instance()->LoginByUC(sessionId);
}

// Drops the fraction, so 12.5 gives 12. Converting a float outside the range of `int` is
// undefined, hence the clamp to 2,000,000,000 either way, which fits in 32 bits. A NaN would pass
// through the clamp and is turned into 0 before it.
int wholeAmount(float amount) {
  constexpr float kLimit = 2e9f;
  return std::isnan(amount) ? 0 : static_cast<int>(std::clamp(amount, -kLimit, kLimit));
}

void logMembers(const rapidjson::Value& object, std::initializer_list<const char*> names) {
  if (!object.IsObject()) return;
  for (const char* name : names) {
    const auto member = object.FindMember(name);
    // A missing member is skipped, and one that is neither a string nor a number leaves no line in
    // the log.
    if (member == object.MemberEnd()) continue;
    if (member->value.IsString()) Log::debug("{}={}", name, member->value.GetString());
    if (member->value.IsNumber()) Log::debug("{}={}", name, member->value.GetDouble());
  }
}

void logMembership(const std::string& json) {
  rapidjson::Document info;
  // The iterative parser keeps its state on the heap, so deeply nested input cannot exhaust the
  // call stack.
  if (info.Parse<rapidjson::kParseIterativeFlag>(json).HasParseError() || !info.IsObject()) return;
  logMembers(info, {"status", "grade", "validFrom", "validTo"});
  const auto privileges = info.FindMember("privilegeList");
  if (privileges == info.MemberEnd() || !privileges->value.IsArray()) return;
  for (const auto& privilege : privileges->value.GetArray())
    logMembers(privilege, {"enjoy", "pId"});
}

}  // namespace

void init_callback(int code, const char* message) {
  logReceived("init_callback", code, message);
  if (code == kSuccess) {
    UCSdk::s_inited = true;
    Log::debug("init succeeded");
    return;
  }
  Log::debug("Failed initing UC game sdk, code={}, msg={}", code, textOf(message));
  postMessageBox(textOf(message), kBoxTitle);
  // The count is compared before it is raised, so 0 to 9 each allow a restart: ten after the first
  // start, eleven starts in all. A success does not set it back.
  if (UCSdk::s_initRetryTimes < kMaxRestarts) {
    Log::debug("retry initing sdk...");
    ++UCSdk::s_initRetryTimes;
    // Posted, so that the SDK is not started again from inside its own callback.
    post(UCSdk::restart);
  }
}

void login_callback(int code, const char* message) {
  logReceived("login_callback", code, message);
  if (code == kSuccess) {
    const std::string sessionId = CUCGameSdk::getSid();
    // The id is stored before `s_logined` rises, so a thread that sees the flag after a first
    // login finds the id in place.
    UCSdk::setSid(sessionId);
    UCSdk::s_logined = true;
    UCSdk::s_logined_Fail = false;
    Log::debug("login succeeded");
    // Captures its own copy of the id, which a logout before the work runs cannot empty.
    post([sessionId] { goOnToLoginServer(sessionId); });
  } else if (code == kLoginWindowClosed) {
    Log::debug("login UI exit, back to game UI");
    // Closing the window counts neither as a login nor as a failure; the other two flags stay as
    // they were.
    UCSdk::s_logined_LOGIN_EXIT = true;
  } else {
    UCSdk::s_logined_Fail = true;
    Log::debug("Failed login, code={}, msg={}", code, textOf(message));
  }
}

void logout_callback(int code, const char* message) {
  logReceived("logout_callback", code, message);
  if (code == kSuccess) {
    // The flag falls before the id is emptied, the reverse of the order at login.
    UCSdk::s_logined = false;
    UCSdk::setSid("");
  } else {
    logUnknown(code, message);
  }
}

void floatMenu_callback(int code, const char* message) {
  logReceived("floatMenu_callback", code, message);
  if (code == kWindowOpened) Log::debug("user opened the SDK UI");
  if (code == kWindowClosed) Log::debug("user closed the SDK UI, backed to game UI");
}

void pay_callback(int code, const char* orderId, float amount, int payWayId,
                  const char* payWayName) {
  Log::debug("received order_callback: code={}", code);
  if (code == kSuccess) {
    Log::debug(
        "received order_callback order info: code={}, orderId={}, orderAmount={:.2f}, "
        "payWayId={}, payWayName={}",
        code, textOf(orderId), amount, payWayId, textOf(payWayName));
    // Kept at once, so that the money paid is not lost if the game is killed before the server
    // has been told.
    const PaidOrders::Order order{.id = textOf(orderId),
                                  .amount = wholeAmount(amount),
                                  .payWayId = payWayId,
                                  .payWayName = textOf(payWayName)};
    PaidOrders::keep(order);
    // The work runs after this call has returned, so it carries the order's own strings and not
    // the SDK's pointers.
    post([order] {
      LogicPlayer::instance()->payByUCtellOrder(order.id, order.amount, order.payWayId,
                                                order.payWayName);
    });
  } else if (code != kPaymentLeft) {
    // `kPaymentLeft` is the one failure code that brings up no box.
    postMessageBox("chongzhi failed", "chongzhifailed");
  }
}

void exit_callback(int code, const char* message) {
  logReceived("exit_callback", code, message);
  if (code == kExitGame) post([] { Frontend::instance()->quit(); });
}

int gameUserLogin_callback(const char* first, const char* second, char** sessionId) {
  Log::debug("received gameUserLogin_callback");
  // A null text compares like an empty one. `sessionId` must point to a buffer that already
  // exists, because nothing is allocated here.
  if (textOf(first) != textOf(second) || !sessionId || !*sessionId) return kWrongAccount;
  // The buffer must have room for 43 characters: the 42 of the id and one more for the terminator.
  StringUtil::copyStr({*sessionId, kSessionIdLength + 1},
                      GameServerData::instance()->getValue(Endpoint::kChannelSessionId));
  return kSuccess;
}

void userCenter_callback(int code, const char* message) {
  logReceived("userCenter_callback", code, message);
  if (code == kSuccess) {
    Log::debug("{}", kUserCenterClosed);
  } else {
    logUnknown(code, message);
  }
}

void uPointCharge_callback(int code, const char* message) {
  logReceived("uPointCharge_callback", code, message);
  switch (code) {
    // Only this code means that the window was closed; `userCenter_callback` logs the same text
    // for `kSuccess`.
    case kWindowClosed: Log::debug("{}", kUserCenterClosed); break;
    case kNotStarted: Log::debug("not inited"); break;
    case kNotLoggedIn: Log::debug("not logined"); break;
    default: logUnknown(code, message);
  }
}

void enterUI_callback(int code, const char* message) {
  logReceived("enterUI_callback", code, message);
}

void isUCVip_callback(int code, bool isVip) {
  Log::debug("received isUCVip_callback: code={}, isVip={}", code, isVip);
  if (code == kSuccess) {
    // Written only on success, so after a failed query the flag keeps its earlier value.
    UCSdk::s_isUCVip = isVip;
  } else {
    Log::debug("failed get whether or not current user is a UC VIP member: code={}", code);
  }
}

void getUCVipInfo_callback(int code, const char* json) {
  constexpr std::string_view kFailure = "failed get current user's UC VIP member info";
  logReceived("getUCVipInfo_callback", code, json);
  if (code == kSuccess) {
    // The details go to the log and are not stored. Text that is not a JSON object adds nothing
    // there.
    logMembership(textOf(json));
  } else {
    Log::debug("{}", kFailure);
    postMessageBox(std::string(kFailure), kBoxTitle);
  }
}

}  // namespace UCSdkCallback
