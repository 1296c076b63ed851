#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ucgamesdk {

/// The codes that the channel SDK reports.
enum ResultCode : int {
  kSuccess = 0,
  kNotStarted = -10,
  kNotLoggedIn = -11,
  kWrongAccount = -201,
  kPaymentLeft = -500,
  kLoginWindowClosed = -600,
  kWindowOpened = -700,
  kWindowClosed = -701,
  kExitGame = -702,
  kContinueGame = -703,
};

using Callback = void (*)(int code, const char* message);
using PayCallback = void (*)(int code, const char* orderId, float amount, int payWayId,
                             const char* payWayName);

/// Stands in for the channel's SDK: login, payment and the exit question. It shows nothing and
/// moves no money, but like the real one it calls back from a thread of its own.
class CUCGameSdk {
 public:
  static void setLogLevel(int level);
  static void setOrientation(int orientation);
  static void setLoginUISwitch(int mode);
  static void setLogoutCallback(Callback callback);
  static void initSDK(bool debugMode, int logLevel, int developerId, int gameId, int serverId,
                      std::string_view serverName, bool enablePayHistory, bool enableLogout,
                      Callback callback);

  /// Reports success and then that its window has closed.
  static void login(Callback callback);
  /// The session id of the last login; empty before the first.
  static std::string getSid();

  static void createFloatButton(Callback callback);
  static void showFloatButton(float x, float y, bool visible);
  static void submitExtendData(std::string_view type, std::string_view json);

  /// A paid order is reported with the id "customInfo#productId", so that a server that gets no
  /// notice from the channel can still tell what was bought.
  static void pay(bool allowRepeats, float amount, int serverId, std::string_view roleId,
                  std::string_view roleName, std::string_view grade, std::string_view customInfo,
                  std::string_view notifyUrl, std::string_view productId, PayCallback callback);

  /// Asks whether the player means to leave the game, and reports the answer.
  static void exitSDK(Callback callback);
};

/// What the stand-in answers in place of the channel and of the person using its windows.
namespace standin {

/// Who logs in: the name becomes the session id. "newcomer" by default.
void setPlayer(std::string_view name);
/// Whether a payment is made (the default) or cancelled.
void setPays(bool pays);
/// Whether the exit question is answered with yes (the default).
void setExits(bool exits);
/// Puts the exit question to the person at the screen: it is handed the function that takes the
/// answer, which may be called later and from any thread. Without one, `setExits` answers.
using ExitQuestion = std::function<void(std::function<void(bool exits)> answer)>;
void setExitQuestion(ExitQuestion ask);
/// What a start reports; success by default.
void setStartCode(int code);

/// Whether a callback is still owed or running.
bool isBusy();

}  // namespace standin
}  // namespace ucgamesdk
