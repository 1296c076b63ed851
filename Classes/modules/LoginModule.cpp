/*
 * Logs the player in through two servers in turn. A name, anonymous or session login opens a fresh
 * link to the login server and sends one request; the reply brings a login id, with which the game
 * server is then asked. `m_state` and `m_condition` follow the attempt, and `m_landing` tells
 * which account name goes to the game server. `loopTrigger` gives up on either server after a time
 * limit. Reconnects reuse the stored id and server and are ended by a path of their own, so that
 * the player can play on.
 */
#include "Classes/modules/LoginModule.h"

#include <algorithm>
#include <cctype>

#include "Classes/device/SaveData.h"
#include "Classes/framework/Frontend.h"
#include "Classes/framework/Log.h"
#include "Classes/framework/Signal.h"
#include "Classes/net/GameServer.h"
#include "Classes/net/LoginServer.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/protocol/Nicknames.h"
#include "cscommon/protocol/Requests.h"
#include "platform/CUCGameSdk.h"

namespace {

constexpr float kTimeoutSeconds = 10;
/// A game server that has taken the login but not answered it by then is given up.
constexpr float kGameLoginTimeoutSeconds = 30;
/// Login-server requests are not numbered and nothing waits for them.
constexpr uint16_t kNoSequence = 0;

constexpr std::string_view kLoginServerDown = "deng_lu_fu_wu_qi_wei_xiang_ying";
constexpr std::string_view kGameServerDown = "you_xi_fu_wu_qi_wei_xiang_ying";

enum Refusal { kWrongPassword = 2, kLoggedInElsewhere = 3, kNameTaken = 4, kServerBusy = 5 };

void showRefusal(int reason) {
  Frontend* frontend = Frontend::instance();
  switch (reason) {
    case kWrongPassword: frontend->showSysTipByKey("yong_hu_ming_huo_mi_ma_cuo_wu"); break;
    case kLoggedInElsewhere: frontend->showEndGameTip("chong_fu_deng_lu"); break;
    case kNameTaken: frontend->showSysTipByKey("yong_hu_ming_yi_zhu_ce"); break;
    case kServerBusy: frontend->showTips("server is busy now, please try again later"); break;
    default: break;
  }
}

int savedServerDistId() {
  // Reads the saved name rather than `m_serverName`, so the id belongs to the last real server
  // that was saved.
  const std::string name = SaveData::instance()->getValue(SaveKey::kGameServer);
  if (name.empty()) Frontend::instance()->showMessageBox("Gameserver Name null", "error");
  return XmlServerListMap::instance()->getServer(name).distId;
}

void sendGameLogin(std::string_view loginId, std::string_view accountName, bool wait) {
  CSLoginIdWraper request;
  request.LoginId = loginId;
  request.AccountName = accountName;
  request.DistID = savedServerDistId();
  LogicPlayer::instance()->sendGameMsg(request, wait);
}

template <typename Request>
Request requestWithAccount(std::string_view name, std::string_view password) {
  Request request;
  request.Name = name;
  request.Pw = password;
  return request;
}

void resumeCharacterCreation() {
  const std::string start = LogicPlayer::instance()->BaseNickName.substr(0, kUnnamedPrefix.size());
  const auto upperCase = [](unsigned char c) { return std::toupper(c); };
  // Only the nickname is upper-cased, so the prefix itself has to be in capitals to match. A
  // nickname shorter than the prefix cannot be equal.
  if (std::ranges::equal(start, kUnnamedPrefix, {}, upperCase)) {
    Frontend::instance()->showCharacterCreation();
  }
}

}  // namespace

ErrorCode LoginModule::initialize() {
  GameServer::instance()->onLoginReplayed(resumeCharacterCreation);
  GameServer::instance()->onLoginLost([this] { gameServerUnreachable(); });
  // A lost reconnect, unlike a lost login, leaves `m_state` alone and raises no failed-login
  // signal here.
  GameServer::instance()->onReconnectLost([this] {
    abandonReconnect();
    Frontend::instance()->showSysTipByKey(kGameServerDown);
  });
  return bindHandlers(&LoginModule::msgLoginId, &LoginModule::msgRegisterAnonymoueLoginId,
                      &LoginModule::msgLoginSuccess, &LoginModule::msgLoginFailed);
}

int LoginModule::loopTrigger(float elapsed) {
  if (m_state == LoginState::Outstanding) {
    m_secondsLeft -= elapsed;
    // Running out after 10 seconds only sets the state back; unlike the game login below, it shows
    // no tip and raises no signal.
    if (m_secondsLeft < 0) m_state = LoginState::Idle;
  }
  if (GameServer::instance()->isFreshLoginOwed()) {
    m_gameLoginSecondsLeft -= elapsed;
    if (m_gameLoginSecondsLeft < 0) gameServerUnreachable();
  }
  return 1;
}

void LoginModule::setLoginServer(std::string_view name) {
  m_serverName = name;
  // The name that stands for no server is kept in memory but not saved, so the last real choice
  // survives.
  if (name != XmlServerListMap::noServer().name) {
    SaveData::instance()->save(SaveKey::kGameServer, name);
  }
}

LoginModule::ServerInfo LoginModule::chosenServer() const {
  return XmlServerListMap::instance()->getServer(m_serverName);
}

// The login server

bool LoginModule::openLoginLink(const ServerInfo& server) {
  m_state = LoginState::Idle;
  LoginServer* link = LoginServer::instance();
  link->doDisconnect();
  // What a failed connect left behind would go out first and log in the earlier account.
  link->clearQueue();
  return link->doConnect(server.loginHost, server.loginPort);
}

bool LoginModule::startAttempt(const ServerInfo& server) {
  // A new login gives up the running game connection. `bindRegister` avoids this step by calling
  // `openLoginLink` itself.
  GameServer::instance()->doDisconnect();
  if (openLoginLink(server)) return true;
  Frontend::instance()->showSysTipByKey(kLoginServerDown);
  return false;
}

template <typename Request>
bool LoginModule::askLoginServer(const Request& request, LoginCondition sent) {
  // State, timer and condition change only once the request has been handed over, so a failed send
  // leaves no attempt counting down.
  if (!LoginServer::instance()->sendMsg(kNoSequence, request)) {
    Frontend::instance()->showSysTipByKey(kLoginServerDown);
    return false;
  }
  m_state = LoginState::Outstanding;
  m_secondsLeft = kTimeoutSeconds;
  m_condition = sent;
  return true;
}

bool LoginModule::beginNormalLogin(const ServerInfo& server, std::string_view name,
                                   std::string_view password) {
  if (!startAttempt(server)) return false;
  // Set only once the link is open, so a failed connect leaves `reLogin` pointing at the former
  // server.
  m_accountServer = server;
  // The name and password are only sent here. What is saved on acceptance is the pair last given
  // to `setStrAccountAndPassword`, so the caller has to set it.
  return askLoginServer(requestWithAccount<CSLoginNamePwWraper>(name, password),
                        LoginCondition::LoginSent);
}

bool LoginModule::beginRegister(const ServerInfo& server, std::string_view name,
                                std::string_view password) {
  // Checked before `startAttempt`, so that a `distId` of 0 does not cost the present connections.
  if (server.distId == 0) {
    Frontend::instance()->showSysTipByKey(kLoginServerDown);
    return false;
  }
  if (!startAttempt(server)) return false;
  m_accountServer = server;
  // Has to precede the reply, as `advanceCondition` saves this pair when the registration is
  // accepted.
  setStrAccountAndPassword(name, password);
  return askLoginServer(requestWithAccount<CSRegisterWraper>(name, password),
                        LoginCondition::RegistrationSent);
}

bool LoginModule::bindRegister(const ServerInfo& server, std::string_view name,
                               std::string_view password, int userId) {
  if (!openLoginLink(server)) {
    Frontend::instance()->showTips(UITextTableUtil::getText(kLoginServerDown));
    return false;
  }
  m_accountServer = server;
  auto request = requestWithAccount<CSBindNameWraper>(name, password);
  request.UserId = userId;
  return askLoginServer(request, LoginCondition::BindingSent);
}

bool LoginModule::beginAnonymousLogin(const ServerInfo& server) {
  if (!startAttempt(server)) return false;
  m_accountServer = server;
  CSLoginAnonymousWraper request;
  // The first anonymous login finds no id and asks for one; `msgRegisterAnonymoueLoginId` saves
  // it, and later logins send it.
  request.Id = SaveData::instance()->getValue(SaveKey::kAnonymousId);
  return request.Id.empty()
             ? askLoginServer(CSRegisterAnonymousWraper{}, LoginCondition::AnonymousSent)
             : askLoginServer(request, LoginCondition::AnonymousSent);
}

bool LoginModule::LoginByUC(std::string_view sessionId) {
  if (!startAttempt(chosenServer())) return false;
  if (ucgamesdk::CUCGameSdk::getSid().empty()) {
    Frontend::instance()->showSysTip("qing xian denglu UC");
    return false;
  }
  CSUCLoginWraper request;
  request.sid = sessionId;
  // Counts as a normal login from here on: `LoginSent` makes `advanceCondition` land it as an
  // account.
  return askLoginServer(request, LoginCondition::LoginSent);
}

bool LoginModule::LoginByLoveApp(std::string_view token, std::string_view userId,
                                 std::string_view loginTime) {
  if (!startAttempt(chosenServer())) return false;
  CSWPLoveAppLoginWraper request;
  request.token = token;
  request.userid = userId;
  request.logintime = loginTime;
  return askLoginServer(request, LoginCondition::LoginSent);
}

void LoginModule::msgLoginId(const SCLoginIDWraper& reply) {
  // The login server's part ends with this reply. The game server is not contacted here but by
  // `beginGameServer`, which uses the two values kept below.
  LoginServer::instance()->doDisconnect();
  m_loginId = reply.LoginID;
  m_sessionId = reply.sid;
  m_hasLoginId = true;
  Log::debug("LoginModule::msgLoginId::true");
  advanceCondition();
}

// Moves the condition from sent to accepted. Accepted conditions have no case, so a second call
// changes nothing.
void LoginModule::advanceCondition() {
  switch (m_condition) {
    case LoginCondition::LoginSent:
      m_condition = LoginCondition::LoginAccepted;
      // Set before `setAccountAndPassword`, which reads it: with an anonymous landing left over
      // and no saved choice, that method would return without storing the account.
      m_landing = LandingState::Account;
      setAccountAndPassword();
      break;
    case LoginCondition::AnonymousSent:
      m_condition = LoginCondition::AnonymousAccepted;
      m_landing = LandingState::Anonymous;
      break;
    case LoginCondition::RegistrationSent:
      m_condition = LoginCondition::RegistrationAccepted;
      setAccountAndPassword();
      break;
    case LoginCondition::BindingSent:
      m_condition = LoginCondition::BindingAccepted;
      m_landing = LandingState::Account;
      break;
    default: break;
  }
}

void LoginModule::msgRegisterAnonymoueLoginId(const SCAnonymousLoginIDWraper& reply) {
  LoginServer::instance()->doDisconnect();
  if (!startFreshGameLogin(m_accountServer.gameHost, m_accountServer.gamePort)) return;
  SaveData::instance()->save(SaveKey::kAnonymousId, reply.Id);
  sendGameLogin(reply.LoginId, reply.Id, true);
  m_landing = LandingState::Anonymous;
}

// The game server

bool LoginModule::startFreshGameLogin(const std::string& host, uint16_t port) {
  GameServer::instance()->SetReLoginSucc();
  // Restarted before connecting, because `loopTrigger` would otherwise count on from what an
  // earlier login left.
  m_gameLoginSecondsLeft = kGameLoginTimeoutSeconds;
  if (GameServer::instance()->doConnect(host, port)) return true;
  // Tip, signal and clean-up happen here, so the callers only have to return.
  gameServerUnreachable();
  return false;
}

void LoginModule::abandonGameLogin() {
  m_state = LoginState::Idle;
  // Its number may never be echoed, and the player must be free to try again.
  for (const uint16_t sequence : GameServer::instance()->abandonLogin()) {
    Frontend::instance()->endWait(sequence);
  }
}

void LoginModule::abandonReconnect() {
  // Nothing would answer them now; the player plays on, and the next request reconnects.
  for (const uint16_t sequence : GameServer::instance()->abandonReconnect()) {
    Frontend::instance()->endWait(sequence);
  }
}

// The one exit for a game login that got no answer: the lost-login callback, the timeout in
// `loopTrigger` and a failed connect all come here.
void LoginModule::gameServerUnreachable() {
  abandonGameLogin();
  Frontend::instance()->showSysTipByKey(kGameServerDown);
  Signal::instance()->triggerSignal(Signal::kLoginFailed, 0);
}

ErrorCode LoginModule::beginGameServer(const std::string& host, uint16_t port) {
  if (!startFreshGameLogin(host, port)) return ErrorCode::kFailure;
  // An anonymous player is named by the saved id, an account by the session id from `msgLoginId`.
  const std::string accountName = m_landing == LandingState::Anonymous
                                      ? SaveData::instance()->getValue(SaveKey::kAnonymousId)
                                      : m_sessionId;
  sendGameLogin(m_loginId, accountName, true);
  // Success means that the login was sent; whether it is accepted shows in `msgLoginSuccess` or
  // `msgLoginFailed`.
  return ErrorCode::kSuccess;
}

void LoginModule::anysdkLogin() {
  advanceCondition();
  const ServerInfo server = chosenServer();
  if (!startFreshGameLogin(server.gameHost, server.gamePort)) return;
  CSAnysdkLoginIdWraper request;
  // Comes from `setAnySDKloginState`, which has to be called first; the login server takes no part
  // in this path.
  request.loginid = m_thirdChannelLoginId;
  LogicPlayer::instance()->sendGameMsg(request, true);
}

void LoginModule::reLogin() {
  GameServer* link = GameServer::instance();
  // Does nothing while the link is up, so repeated calls do not open a second connection.
  if (!isCanRelogin() || link->isConnected()) return;
  if (link->doConnect(m_accountServer.gameHost, m_accountServer.gamePort)) {
    sendGameLogin(m_loginId, m_account, false);
  }
}

void LoginModule::msgLoginSuccess(const SCLoginSuccessWraper& reply) {
  GameServer* link = GameServer::instance();
  m_state = LoginState::Idle;
  // After a reconnect the client still holds the player's data.
  const bool isFreshLogin = link->isLoggedIn();
  if (isFreshLogin) {
    link->freshLoginConfirmed();
    // A fresh login always needs the player's data; a reconnect asks for it only when
    // `setReloginSucc` returns false.
    LogicPlayer::instance()->sendGameMsg(CSRequestPlayerDataWraper{}, true);
    Signal::instance()->triggerSignal(Signal::kLoginSucceeded, 0);
  } else if (!link->setReloginSucc()) {
    // The server did not say which requests it handled before the drop; its data will.
    LogicPlayer::instance()->sendGameMsg(CSRequestPlayerDataWraper{}, true);
  }
  m_state = LoginState::LoggedIn;
  link->setGameServerId(reply.gameserverid);
}

void LoginModule::msgLoginFailed(const SCLoginFailedWraper& reply) {
  m_state = LoginState::Idle;
  // A refusal can meet a fresh login or a reconnect, and each has its own set of waits to end.
  if (GameServer::instance()->isFreshLoginOwed()) {
    abandonGameLogin();
  } else if (!GameServer::instance()->isLoggedIn()) {
    abandonReconnect();
  }
  Signal::instance()->triggerSignal(Signal::kLoginFailed, 0);
  showRefusal(reply.Reason);
  GameServer::instance()->doDisconnect();
}

// The account

void LoginModule::setStrAccountAndPassword(std::string_view account, std::string_view password) {
  m_account = account;
  m_password = password;
}

void LoginModule::setAccountAndPassword() const {
  SaveData* save = SaveData::instance();
  const std::string choice = save->getValue(SaveKey::kRememberAccount);
  if (choice.empty() && m_landing == LandingState::Anonymous) return;

  // An empty choice means that none is stored, and counts as yes. So does "true", while any other
  // text blanks the stored pair.
  const bool remember = choice.empty() || choice == "true";
  save->setValue(SaveKey::kLoginName, remember ? m_account : "");
  save->setValue(SaveKey::kLoginPassword, remember ? m_password : "");
  // Without a stored choice the values are only set, and `doSave` is not called for them here.
  if (!choice.empty()) save->doSave();
}

void LoginModule::setAnySDKloginState(bool loggedIn, std::string_view loginId) {
  Log::debug("third channel login state: {}", loggedIn);
  m_thirdChannelLoggedIn = loggedIn;
  m_thirdChannelLoginId = loginId;
}
