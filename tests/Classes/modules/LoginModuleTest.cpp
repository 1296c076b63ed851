/*
 * Runs the login from the channel SDK into the game within one process, with the client's links
 * talking to scripted servers on the loopback interface. Nothing moves by itself: until() steps
 * the director, both links and both servers, so a test alternates between calling the module,
 * waiting for a request with receive() and scripting a reply. The module, the links and the save
 * data are singletons that outlive a test, so the fixture sets a new server list before it and
 * closes the links after it. Timeouts are tested by passing seconds to tryLoop(), without real
 * waiting.
 */
#include "Classes/modules/LoginModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "Classes/framework/Signal.h"
#include "Classes/modules/UCSdk.h"
#include "Classes/modules/UCSdkCallback.h"
#include "Classes/net/GameServer.h"
#include "Classes/net/LoginServer.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/protocol/SyncStream.h"
#include "engine/Director.h"
#include "platform/CUCGameSdk.h"
#include "tests/Classes/device/TemporaryHome.h"
#include "tests/Classes/framework/RecordingFrontend.h"
#include "tests/Classes/net/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ucgamesdk::CUCGameSdk;
namespace standin = ucgamesdk::standin;

/// Keeps every line that is logged while it lives, debug lines included.
class LogCapture {
 public:
  // The old level is read before the body raises it, so that the destructor can put it back.
  LogCapture() : m_level(spdlog::get_level()) {
    spdlog::default_logger()->sinks().push_back(m_sink);
    spdlog::set_level(spdlog::level::debug);
  }
  ~LogCapture() {
    std::erase(spdlog::default_logger()->sinks(), m_sink);
    spdlog::set_level(m_level);
  }

  std::string text() const {
    std::string text;
    for (const std::string& line : m_sink->last_formatted()) text += line;
    return text;
  }

 private:
  // A ring of 1000 lines: a test that logs more loses the oldest ones, and a check for missing
  // text would then see just the rest.
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> m_sink =
      std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1000);
  spdlog::level::level_enum m_level;
};

class Login : public testing::Test {
 protected:
  Login() {
    // The handlers stay registered for the life of the process, so the module is initialized just
    // when the login reply has no handler yet.
    if (LogicFrame::instance()->getMsgMgr()->getMsgFuncs(SCLoginIDWraper::kKind).empty()) {
      module.initialize();
    }
    // Both ports are known before the servers listen, so the list can be filled here and a test
    // can still find the login server's port closed.
    XmlServerListMap::instance()->initialize(fmt::format(R"(<l loginserver="127.0.0.1:{}"/>
                       <s name="Elm" distid="7" gameserver="127.0.0.1:{}"/>)",
                                                         loginServer.port(), gameServer.port()));
    elm = XmlServerListMap::instance()->getServer("Elm");
    module.setLoginServer("Elm");
    // The login server is left closed; a test that needs it calls listen() itself.
    gameServer.listen();
    for (const auto signal : kSignals) Signal::instance()->sigConnect(signal, *this, &Login::hear);
  }

  ~Login() override {
    // The signal singleton outlives the fixture, so a handler left connected would be called on a
    // destroyed object.
    for (const auto signal : kSignals) {
      Signal::instance()->sigDisconnect(signal, *this, &Login::hear);
    }
    LoginServer::instance()->doDisconnect();
    GameServer::instance()->doDisconnect();
    GameServer::instance()->SetReLoginSucc();
  }

  int hear(uint16_t signal, int) {
    signals.push_back(signal);
    return 0;
  }

  // Runs frames on the test's own thread until the condition holds. Both sides of a connection
  // advance in the same frame, which is why a test must wait here and not in a loop of its own.
  // The result has to be checked, because the wait can also end in failure.
  [[nodiscard]] bool until(const std::function<bool()>& done) {
    const auto frame = [this] {
      engine::Director::instance()->step(0);
      LoginServer::instance()->update(0);
      GameServer::instance()->update(0);
      loginServer.poll();
      gameServer.poll();
    };
    return runUntil(frame, done);
  }

  // Both conditions are needed: the SDK may be done while the work it posted still waits for the
  // director's next step.
  [[nodiscard]] bool untilSdkIsQuiet() {
    return until(
        [] { return !standin::isBusy() && !engine::Director::instance()->hasPostedWork(); });
  }

  /// Waits for the server's request of that number, counted from 0, and decodes it.
  template <typename Request>
  Request receive(LoopbackServer& server, size_t index) {
    // A fatal assertion cannot stand in a function that returns a value. If the wait fails, at()
    // below throws and so ends the test.
    EXPECT_TRUE(until([&] { return server.requests().size() > index; }));
    const LoopbackServer::Request received = server.requests().at(index);
    EXPECT_EQ(received.kind, Request::kKind);
    Request request;
    EXPECT_TRUE(request.fromArray(received.body.data(), received.body.size()));
    return request;
  }

  // The client drops the login link once it has its id, so the closed link shows that the reply
  // was handled. The callers receive a request first, which ensures that there is a connection to
  // reply on.
  void acceptAtLoginServer() {
    loginServer.reply(SCLoginIDWraper{.LoginID = "id-1", .sid = "session"});
    ASSERT_TRUE(until([] { return !LoginServer::instance()->isConnected(); }));
  }

  // Takes two requests of the game server: the login id and, once success is answered, the request
  // for the player data. The arrival of the second proves that the success was handled. Starting
  // from the present count lets it be called again later in a test; after a first call the next
  // request has index 2.
  void enterGame() {
    const size_t first = gameServer.requests().size();
    ASSERT_EQ(module.beginGameServer(elm.gameHost, elm.gamePort), ErrorCode::kSuccess);
    receive<CSLoginIdWraper>(gameServer, first);
    gameServer.reply(SCLoginSuccessWraper{.gameserverid = 42});
    receive<CSRequestPlayerDataWraper>(gameServer, first + 1);
  }

  static constexpr uint16_t kSignals[] = {Signal::kLoginSucceeded, Signal::kLoginFailed};

  // Members are built in the order of declaration, so the temporary home and the frontend are in
  // place before the instance() calls below.
  TemporaryHome home;
  RecordingFrontend frontend;
  LoopbackServer loginServer;
  LoopbackServer gameServer;
  LoginModule& module = *LoginModule::instance();
  SaveData& save = *SaveData::instance();
  LoginModule::ServerInfo elm;
  std::vector<uint16_t> signals;
};

TEST_F(Login, LeadsFromTheChannelThroughTheLoginServerIntoTheGame) {
  const LogCapture log;
  loginServer.listen();
  standin::setPlayer("veteran");
  CUCGameSdk::login(UCSdkCallback::login_callback);
  EXPECT_EQ(receive<CSUCLoginWraper>(loginServer, 0).sid, "veteran");
  EXPECT_EQ(loginServer.requests().front().sequence, 0);
  ASSERT_TRUE(untilSdkIsQuiet());
  EXPECT_TRUE(UCSdk::s_logined_LOGIN_EXIT);
  EXPECT_EQ(UCSdk::sid(), "veteran");

  acceptAtLoginServer();
  EXPECT_EQ(module.getLoginConditon(), LoginCondition::LoginAccepted);
  // The login server's yes is half the way: the state stays Outstanding until the game server
  // confirms as well.
  EXPECT_EQ(module.getLoginState(), LoginState::Outstanding);

  enterGame();
  // Requests stay recorded after they were received, so index 0, which enterGame() has already
  // decoded, can be read again.
  const auto login = receive<CSLoginIdWraper>(gameServer, 0);
  EXPECT_EQ(login.LoginId, "id-1");
  EXPECT_EQ(login.AccountName, "session");
  // This is the distid of the server list that the fixture set.
  EXPECT_EQ(login.DistID, 7);
  EXPECT_EQ(module.getLoginState(), LoginState::LoggedIn);
  EXPECT_EQ(GameServer::instance()->getGameServerId(), 42);
  // One success for the whole way: the acceptance at the login server raises no signal of its own.
  EXPECT_THAT(signals, ElementsAre(Signal::kLoginSucceeded));
  EXPECT_EQ(frontend.waits.size(), 2u);
  EXPECT_THAT(frontend.shown, IsEmpty());
  // Either session id would let whoever reads the log play as this player.
  EXPECT_THAT(log.text(), testing::HasSubstr("login succeeded"));
  // The check before this one proves that the capture works; with an empty log this one would pass
  // and mean nothing.
  EXPECT_THAT(log.text(), testing::Not(testing::ContainsRegex("veteran|session")));
}

// The game server's requests in order: 0 and 1 come from enterGame(), 2 is the login id sent again
// on the new link, 3 asks for the data and 4 is the order.
TEST_F(Login, AReconnectResumesAnUnfinishedCharacterAndAsksWhatWasHandledWhenNotTold) {
  enterGame();
  // With this nickname the resumed login is expected to open the character creation, which the
  // last check looks for.
  LogicPlayer::instance()->BaseNickName = "uSeR_12";
  gameServer.hangUp();
  // The request for the data is owed an answer, so the link comes back by itself.
  receive<CSLoginIdWraper>(gameServer, 2);
  // The order is placed before the server has confirmed the new link, so it has to be held back.
  UCSdkCallback::pay_callback(0, "order", 6.99f, 1, "card");
  gameServer.reply(SCLoginSuccessWraper{});

  // The server did not say which requests it handled, so the order waits for its data.
  receive<CSRequestPlayerDataWraper>(gameServer, 3);
  SyncedValues server;
  // The server reports the data request, index 1, as the last one it handled. The order came after
  // it and so is still due.
  server.RequestSeqNum = gameServer.requests().at(1).sequence;
  server.SyncDataFlushOver = 1;
  for (const SyncKey key : {SyncKey::RequestSeqNum, SyncKey::SyncDataFlushOver}) {
    for (const auto& item : SyncStream::encodeKey(server, key)) {
      PlayerModule::instance()->msgSyncData(item.bytes);
    }
  }
  // The amount of 6.99 is cut to 6, not rounded to 7.
  EXPECT_EQ(receive<CSPayByUCtellOrderWraper>(gameServer, 4).orderamount, 6);
  // The reconnect adds no second success to the one from enterGame().
  EXPECT_THAT(signals, ElementsAre(Signal::kLoginSucceeded));
  EXPECT_THAT(frontend.shown, ElementsAre("character creation"));
}

TEST_F(Login, AFreshLoginDropsWhatWaitedForAReconnectAndAsksForTheData) {
  enterGame();
  gameServer.hangUp();
  // The link must be known to be down first, or the check-in would go out at once and not wait for
  // the reconnect.
  ASSERT_TRUE(until([] { return !GameServer::instance()->isConnected(); }));
  LogicPlayer::instance()->sendGameMsg(CSCheckInWraper{});
  receive<CSLoginIdWraper>(gameServer, 2);

  module.beginGameServer(elm.gameHost, elm.gamePort);
  receive<CSLoginIdWraper>(gameServer, 3);
  gameServer.reply(SCLoginSuccessWraper{});
  // A check-in still queued from before could take this place; the data request has to come here
  // instead.
  receive<CSRequestPlayerDataWraper>(gameServer, 4);
}

TEST_F(Login, AGameServerThatTurnsTheConnectAwayIsReportedAsUnreachable) {
  // Nothing listens at the login server's port yet.
  module.beginGameServer(elm.gameHost, loginServer.port());
  ASSERT_TRUE(until([] { return !GameServer::instance()->activity().connecting; }));
  EXPECT_THAT(frontend.shown, ElementsAre("tip: you_xi_fu_wu_qi_wei_xiang_ying"));
  // True means that no attempt is open: the timeout test below sees false while one is pending and
  // true once it is given up.
  EXPECT_TRUE(module.getLoginProgress());
  EXPECT_THAT(frontend.waits, IsEmpty());
  EXPECT_THAT(signals, ElementsAre(Signal::kLoginFailed));
}

// Goes through three ways in which an unconfirmed login can end, each starting with
// beginAndReceive() and closing with expectGivenUp(), and then shows the contrast of a confirmed
// one. The link must be left with nothing owed and nothing to replay, or the next round would
// start with the remains of the last.
TEST_F(Login, AFreshLoginThatIsCutOffOrLeftUnansweredEndsItsWaitAndLeavesNothingQueued) {
  GameServer& link = *GameServer::instance();
  const auto beginAndReceive = [&] {
    frontend.shown.clear();
    signals.clear();
    ASSERT_EQ(module.beginGameServer(elm.gameHost, elm.gamePort), ErrorCode::kSuccess);
    // The count so far is the index of the coming request. The server is polled just inside
    // until(), so the new login cannot have been counted yet.
    receive<CSLoginIdWraper>(gameServer, gameServer.requests().size());
    ASSERT_THAT(frontend.waits, testing::SizeIs(1));
  };
  const auto expectGivenUp = [&](std::string_view told) {
    // Waiting for the signal covers both kinds of ending, the hang-up that needs more frames and
    // the timeout that may already have fired.
    ASSERT_TRUE(until([&] { return !signals.empty(); }));
    EXPECT_THAT(frontend.shown, ElementsAre(told));
    EXPECT_THAT(signals, ElementsAre(Signal::kLoginFailed));
    EXPECT_THAT(frontend.waits, IsEmpty());
    EXPECT_FALSE(link.isConnected());
    EXPECT_FALSE(link.isAnswerOwed());
    EXPECT_FALSE(link.doReconnect()) << "the login that was never taken is not replayed";
  };

  beginAndReceive();
  gameServer.hangUp();
  expectGivenUp("tip: you_xi_fu_wu_qi_wei_xiang_ying");

  beginAndReceive();
  // The first call stays just below 30 seconds; the second brings the sum to 30.1 and ends the
  // attempt.
  module.tryLoop(29.9f);
  EXPECT_THAT(frontend.shown, IsEmpty());
  module.tryLoop(0.2f);
  expectGivenUp("tip: you_xi_fu_wu_qi_wei_xiang_ying");

  // Busy, and without the echo of the login's number.
  beginAndReceive();
  gameServer.reply(SCLoginFailedWraper{.Reason = 5});
  expectGivenUp("banner: server is busy now, please try again later");

  // A login that the server confirmed never runs out, and a drop after it reconnects.
  enterGame();
  // The banner of the refused round is still recorded and would fail the check below.
  frontend.shown.clear();
  // Twice the limit of an unconfirmed login passes without effect, as the server's confirmation
  // has stopped the clock.
  module.tryLoop(60);
  EXPECT_THAT(frontend.shown, IsEmpty());
  const size_t before = gameServer.requests().size();
  gameServer.hangUp();
  receive<CSLoginIdWraper>(gameServer, before);
}

TEST_F(Login, AnAttemptThatNeverConnectedTimesOutAndLeavesNothingForTheNext) {
  module.beginNormalLogin(elm, "earlier", "secret1");
  // The login server is not listening, so this waits for the connect to fail. The attempt itself
  // stays open until its time is up.
  ASSERT_TRUE(until([] { return !LoginServer::instance()->activity().connecting; }));
  // Ten seconds exactly are still within the limit; the further 0.1 passes it.
  module.tryLoop(10);
  EXPECT_FALSE(module.getLoginProgress());
  module.tryLoop(0.1f);
  EXPECT_TRUE(module.getLoginProgress());

  loginServer.listen();
  module.beginNormalLogin(elm, "later", "secret2");
  // Had the first attempt left its request queued, index 0 would carry the name "earlier".
  EXPECT_EQ(receive<CSLoginNamePwWraper>(loginServer, 0).Name, "later");
}

TEST_F(Login, ARegisteredAccountIsRememberedUntilThePlayerSaysOtherwise) {
  loginServer.listen();
  // Without a server the registration is refused on the spot, before a request is sent.
  EXPECT_FALSE(module.beginRegister(XmlServerListMap::noServer(), "newname", "secret1"));
  EXPECT_THAT(frontend.shown, ElementsAre("tip: deng_lu_fu_wu_qi_wei_xiang_ying"));

  save.saveSwitch(SaveKey::kRememberAccount, true);
  ASSERT_TRUE(module.beginRegister(elm, "newname", "secret1"));
  EXPECT_EQ(receive<CSRegisterWraper>(loginServer, 0).Pw, "secret1");
  acceptAtLoginServer();
  EXPECT_EQ(module.getLoginConditon(), LoginCondition::RegistrationAccepted);
  // Loads the save data again, so the checks see what was stored and not what was left in memory.
  save.initialize();
  EXPECT_EQ(save.getValue(SaveKey::kLoginName), "newname");
  EXPECT_EQ(save.getValue(SaveKey::kLoginPassword), "secret1");

  save.setValue(SaveKey::kRememberAccount, "false");
  module.setAccountAndPassword();
  save.initialize();
  EXPECT_EQ(save.getValue(SaveKey::kLoginName) + save.getValue(SaveKey::kLoginPassword), "");
}

TEST_F(Login, AnAnonymousPlayerGetsAnIdAndBindsANameWithoutLeavingTheGame) {
  loginServer.listen();
  module.beginAnonymousLogin(elm);
  receive<CSRegisterAnonymousWraper>(loginServer, 0);
  SCAnonymousLoginIDWraper registered;
  registered.Id = "guest-9";
  loginServer.reply(registered);
  // There is no call of beginGameServer() here: the reply with the new id leads on to the game
  // server by itself.
  EXPECT_EQ(receive<CSLoginIdWraper>(gameServer, 0).AccountName, "guest-9");
  EXPECT_EQ(module.getLandingState(), LandingState::Anonymous);

  // Binding goes through the login server while the game link stays up, unlike the second
  // anonymous login below, which closes it.
  module.bindRegister(elm, "newname", "secret1", 12);
  EXPECT_EQ(receive<CSBindNameWraper>(loginServer, 1).UserId, 12);
  acceptAtLoginServer();
  EXPECT_EQ(module.getLoginConditon(), LoginCondition::BindingAccepted);
  EXPECT_EQ(module.getLandingState(), LandingState::Account);
  EXPECT_TRUE(GameServer::instance()->isConnected());

  module.beginAnonymousLogin(elm);
  // The id from the first reply was kept, so this is a login with "guest-9" and not another
  // registration.
  EXPECT_EQ(receive<CSLoginAnonymousWraper>(loginServer, 2).Id, "guest-9");
  EXPECT_FALSE(GameServer::instance()->isConnected());
}

TEST_F(Login, ARefusalShowsItsReasonAndClosesTheLink) {
  enterGame();
  // The handler is called directly, so the refusals after the first are handled even though the
  // link is closed by then. Six refusals raise six signals but show four messages; reason 5 is the
  // banner, the last one shown, so reason 6 is among the silent ones.
  for (int reason = 1; reason <= 6; ++reason) module.msgLoginFailed({.Reason = reason});
  EXPECT_THAT(frontend.shown,
              ElementsAre("tip: yong_hu_ming_huo_mi_ma_cuo_wu", "end game: chong_fu_deng_lu",
                          "tip: yong_hu_ming_yi_zhu_ce",
                          "banner: server is busy now, please try again later"));
  EXPECT_EQ(std::ranges::count(signals, Signal::kLoginFailed), 6);
  EXPECT_FALSE(GameServer::instance()->isConnected());
}

TEST_F(Login, TheChannelIsRestartedTenTimesAtMost) {
  // Both values are static and may carry over from an earlier test; the retry count has to start
  // at 0 for the sum below to hold.
  UCSdk::s_inited = false;
  UCSdk::s_initRetryTimes = 0;
  standin::setStartCode(-1);
  UCSdk::start();
  ASSERT_TRUE(untilSdkIsQuiet());
  // The first start and ten retries each fail and show one message.
  EXPECT_EQ(frontend.shown.size(), 11u);
  EXPECT_FALSE(UCSdk::s_inited);

  standin::setStartCode(0);
  // A start called from outside still works after the retries are used up.
  UCSdk::start();
  EXPECT_TRUE(until([] { return UCSdk::s_inited.load(); }));
}

TEST_F(Login, OnlyAFailedPaymentOrAConfirmedExitReachesTheScreen) {
  standin::setPays(false);
  CUCGameSdk::pay(true, 6, 0, "1", "Ann", "2", "order", "", "3", UCSdkCallback::pay_callback);
  standin::setExits(false);
  CUCGameSdk::exitSDK(UCSdkCallback::exit_callback);
  ASSERT_TRUE(untilSdkIsQuiet());
  EXPECT_THAT(frontend.shown, IsEmpty());
  // A payment that was not made must not queue an order for the game server.
  EXPECT_EQ(GameServer::instance()->activity().framesQueued, 0u);

  standin::setPays(true);
  standin::setExits(true);
  // Passes null for both texts, which the callback has to bear when the payment failed.
  UCSdkCallback::pay_callback(-2, nullptr, 0, 0, nullptr);
  CUCGameSdk::exitSDK(UCSdkCallback::exit_callback);
  ASSERT_TRUE(untilSdkIsQuiet());
  EXPECT_THAT(frontend.shown, ElementsAre("box: chongzhi failed", "quit"));
}

TEST_F(Login, TheExitQuestionEndsTheGameOnlyWhenThePlayerSaysSo) {
  std::function<void(bool)> answer;
  standin::setExitQuestion([&](std::function<void(bool)> take) { answer = std::move(take); });
  CUCGameSdk::exitSDK(UCSdkCallback::exit_callback);
  ASSERT_TRUE(untilSdkIsQuiet());
  ASSERT_TRUE(answer);
  EXPECT_THAT(frontend.shown, IsEmpty()) << "nothing happens until the player answers";
  // The variable is emptied before the call, so the same question cannot be answered twice and the
  // next exit has to fill it anew.
  std::exchange(answer, nullptr)(false);
  ASSERT_TRUE(untilSdkIsQuiet());
  EXPECT_THAT(frontend.shown, IsEmpty());

  CUCGameSdk::exitSDK(UCSdkCallback::exit_callback);
  // No frame runs in between, so the question must be asked within exitSDK() itself; an empty
  // function would throw here.
  std::exchange(answer, nullptr)(true);
  ASSERT_TRUE(untilSdkIsQuiet());
  EXPECT_THAT(frontend.shown, ElementsAre("quit"));
  // The question holds a reference to the local variable answer and would outlive it if it stayed
  // set.
  standin::setExitQuestion(nullptr);
}

}  // namespace
