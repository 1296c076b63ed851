#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Classes/framework/ComLooper.h"
#include "Classes/framework/IModule.h"
#include "Classes/net/XmlServerListMap.h"
#include "cscommon/protocol/Replies.h"

/// How far a login has come. The module advances it; the screen that acts on it resets it.
enum class LoginCondition {
  None,
  RegistrationSent,
  RegistrationAccepted,
  LoginSent,
  LoginAccepted,  ///< The game-server login may start.
  AnonymousSent,
  AnonymousAccepted,
  BindingSent,
  BindingAccepted,
};

enum class LoginState { Idle, LoggedIn, Outstanding };

/// How the player got in.
enum class LandingState { None, Account, Anonymous };

/// The two-stage login: the login server turns an account into a login id, and the game server
/// lets that id in.
class LoginModule : public ComLooper, public Module<LoginModule> {
 public:
  using ServerInfo = XmlServerListMap::ServerInfo;

  ErrorCode initialize() override;

  /// Chooses the server by name and saves the choice, unless it is the "no server" entry.
  void setLoginServer(std::string_view name);
  const std::string& getLoginServer() const { return m_serverName; }

  /// The ways in at the login server. Each tells whether its request went out or was queued; when
  /// it did not, the player has been told.
  bool beginNormalLogin(const ServerInfo& server, std::string_view name, std::string_view password);
  bool beginRegister(const ServerInfo& server, std::string_view name, std::string_view password);
  bool bindRegister(const ServerInfo& server, std::string_view name, std::string_view password,
                    int userId);
  bool beginAnonymousLogin(const ServerInfo& server);
  bool LoginByUC(std::string_view sessionId);
  bool LoginByLoveApp(std::string_view token, std::string_view userId, std::string_view loginTime);

  /// Enters a game server with the login id that the login server gave.
  ErrorCode beginGameServer(const std::string& host, uint16_t port);
  /// Enters the chosen game server with the third channel's login id.
  void anysdkLogin();
  /// Enters the last account's game server again, if the link is down.
  void reLogin();

  LoginState getLoginState() const { return m_state; }
  /// True unless a login is outstanding.
  bool getLoginProgress() const { return m_state != LoginState::Outstanding; }
  LoginCondition getLoginConditon() const { return m_condition; }
  void setLoginConditon(LoginCondition condition) { m_condition = condition; }
  LandingState getLandingState() const { return m_landing; }
  /// Whether the login server has accepted anyone yet.
  bool hasLoginId() const { return m_hasLoginId; }
  bool isCanRelogin() const { return !m_loginId.empty(); }

  /// Whether the channel SDK's own login has succeeded.
  bool isChannelLoggedIn() const { return m_channelLoggedIn; }
  void setChannelLoggedIn(bool loggedIn) { m_channelLoggedIn = loggedIn; }

  /// The account of the current login, in memory only.
  void setStrAccountAndPassword(std::string_view account, std::string_view password);
  const std::string& getStrAccount() const { return m_account; }
  const std::string& getStrPassword() const { return m_password; }
  /// Remembers that account in the save file or forgets it, as the player's switch says.
  void setAccountAndPassword() const;

  void setAnySDKloginState(bool loggedIn, std::string_view loginId);
  bool getAnySDKloginState() const { return m_thirdChannelLoggedIn; }
  void setAnySDKInitState(bool started) { m_thirdChannelStarted = started; }
  bool getAnySDKInitState() const { return m_thirdChannelStarted; }

  /// Asks for the game to end when it next returns to the foreground.
  void quitGame() { m_quitRequested = true; }
  bool isQuitGame() const { return m_quitRequested; }
  void setGameIsInBackgroud(bool inBackground) { m_inBackground = inBackground; }
  bool getGameIsInBackgroud() const { return m_inBackground; }

  void msgLoginId(const SCLoginIDWraper& reply);
  void msgRegisterAnonymoueLoginId(const SCAnonymousLoginIDWraper& reply);
  void msgLoginSuccess(const SCLoginSuccessWraper& reply);
  void msgLoginFailed(const SCLoginFailedWraper& reply);

 private:
  int loopTrigger(float elapsed) override;

  ServerInfo chosenServer() const;
  bool openLoginLink(const ServerInfo& server);
  bool startAttempt(const ServerInfo& server);
  template <typename Request>
  bool askLoginServer(const Request& request, LoginCondition sent);
  void advanceCondition();
  /// Ends the fresh game login that the server did not confirm, and the waits for it.
  void abandonGameLogin();
  /// Gives up the fresh game login, tells the player, and lets the screen offer another try.
  void gameServerUnreachable();
  /// Gives up a reconnect whose login the server turned away, and ends the waits of its requests.
  void abandonReconnect();
  bool startFreshGameLogin(const std::string& host, uint16_t port);

  std::string m_serverName;
  /// The server of the last request that was made for an account rather than through a channel.
  ServerInfo m_accountServer;
  LoginState m_state = LoginState::Idle;
  float m_secondsLeft = 0;
  float m_gameLoginSecondsLeft = 0;
  LoginCondition m_condition = LoginCondition::None;
  LandingState m_landing = LandingState::None;

  std::string m_account;
  std::string m_password;
  std::string m_loginId;
  std::string m_sessionId;
  bool m_hasLoginId = false;
  bool m_channelLoggedIn = false;

  std::string m_thirdChannelLoginId;
  bool m_thirdChannelLoggedIn = false;
  bool m_thirdChannelStarted = false;

  bool m_quitRequested = false;
  bool m_inBackground = false;
};
