/*
 * Drives the game link, the login link and the load check against a loopback server, on a single
 * thread. The fixture connects a link to a dispatcher that collects the bodies of kReply, and each
 * frame updates the link once and polls the server once. The tests send raw or framed bytes, cut
 * the connection at chosen points and compare the replies and the requests that arrived. For the
 * game link most of them follow a reconnect: the login is replayed first, and the other requests
 * wait until it is confirmed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>

#include "Classes/net/GameServer.h"
#include "Classes/net/GameServerHttp.h"
#include "Classes/net/LoginServer.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/net/LoopbackServer.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Request = LoopbackServer::Request;

constexpr uint16_t kLogin = 5;
constexpr uint16_t kAction = 30;
// The only kind the fixture listens to, so kReply + 1 serves as an unknown one.
constexpr uint16_t kReply = 9;

template <typename Link>
class LinkTest : public testing::Test {
 protected:
  LinkTest() {
    dispatcher.msgConnect(kReply, [this](std::string_view body) { replies.emplace_back(body); });
  }

  void frame() {
    // Passes no time, so time limits of the link cannot run out unless a test calls update with a
    // number itself.
    link.update(0);
    server.poll();
  }
  void frames(int count) {
    while (count-- > 0) frame();
  }
  [[nodiscard]] bool until(const std::function<bool()>& done) {
    return runUntil([this] { frame(); }, done);
  }
  [[nodiscard]] bool untilRequests(size_t count) {
    // The server keeps its bytes across hang-ups, so the count is a running total over all
    // connections of the test, not of the current one.
    return until([&] { return server.requests().size() >= count; });
  }
  [[nodiscard]] bool untilReplies(size_t count) {
    return until([&] { return replies.size() >= count; });
  }
  [[nodiscard]] bool untilClosed() {
    return until([this] { return !link.activity().connected; });
  }
  [[nodiscard]] bool connect() {
    server.listen();
    // The server accepts in poll, so both ends are waited for. Otherwise a test could send before
    // the server has a client.
    return link.doConnect(server.kHost, server.port()) &&
           until([this] { return link.isConnected() && server.hasClient(); });
  }

  // Declared before the link, which is built from it, so it also outlives the link.
  MsgMgr dispatcher;
  Link link{dispatcher};
  LoopbackServer server;
  std::vector<std::string> replies;
};

using GameLink = LinkTest<GameServer>;
using LoginLink = LinkTest<LoginServer>;

TEST_F(GameLink, JoinsSplitFramesAndHandsOutOneAFrame) {
  ASSERT_TRUE(connect());
  // A length of 6 counts itself, the kind and the body, low byte first. These are five of the six
  // bytes, each sent alone, so no reply may come yet.
  for (const char byte : "\x06\x00\x09\x00x"s) {
    server.send({&byte, 1});
    frames(2);
  }
  EXPECT_THAT(replies, IsEmpty());

  // The y completes the first frame, and two more follow at once: one of length 4 without a body
  // and one of length 5 with z. One frame each is handed out per update.
  server.send("y\x04\x00\x09\x00\x05\x00\x09\x00z"s);
  ASSERT_TRUE(untilReplies(1));
  EXPECT_THAT(replies, ElementsAre("xy"));
  EXPECT_TRUE(link.activity().hasUnreadFrame);
  frames(2);
  EXPECT_THAT(replies, ElementsAre("xy", "", "z"));
  EXPECT_EQ(link.activity().framesReceived, 3u);
}

TEST_F(GameLink, UnpacksCompressedFramesAndSkipsCorruptAndUnknownOnes) {
  ASSERT_TRUE(connect());
  // One literal, a match of eight at distance one, five closing literals.
  const std::string block = "\x14x\x01\x00\x50vwxyz"s;
  // Corrupt: after a single literal, the match reaches back nine bytes, where nothing has been
  // unpacked.
  server.sendPlain(kReply | frame::kCompressedBit, "\x14x\x09\x00"s);
  server.sendPlain(kReply + 1, "nobody listens");
  server.sendPlain(kReply | frame::kCompressedBit, block);
  ASSERT_TRUE(untilReplies(1));
  EXPECT_THAT(replies, ElementsAre("xxxxxxxxxvwxyz"));
  EXPECT_TRUE(link.isConnected());
}

TEST_F(GameLink, AnImpossibleLengthClosesTheLinkAfterTheFramesBeforeIt) {
  // Lengths 0 and 3 are shorter than the four header bytes, and 0x2001 is 8193. The 8188 bytes
  // sent before make a frame of 8192, which must still arrive.
  for (const std::string& length : {"\x00\x00"s, "\x03\x00"s, "\x01\x20"s}) {
    replies.clear();
    server.hangUp();
    ASSERT_TRUE(connect());
    server.sendPlain(kReply, std::string(8188, 'a'));
    server.send(length + "\x09\x00"s);
    ASSERT_TRUE(untilClosed());
    EXPECT_THAT(replies, ElementsAre(std::string(8188, 'a')));
  }
}

TEST_F(GameLink, HandsOutTheWholeFramesThatCameBeforeAHangUp) {
  ASSERT_TRUE(connect());
  server.sendPlain(kReply, "last");
  server.sendPlain(kReply, "words");
  // Claims nine bytes but brings seven, so this frame is dropped while the two whole ones are
  // handed out.
  server.send("\x09\x00\x09\x00hal"s);
  server.hangUp();
  ASSERT_TRUE(untilClosed());
  frames(3);
  EXPECT_THAT(replies, ElementsAre("last", "words"));
}

TEST_F(GameLink, ARequestThatIsTooLongIsRefusedAndBlocksNothing) {
  ASSERT_TRUE(connect());
  // A request header takes six bytes. A body of 8186 makes 8192 and is refused, one of 8185 makes
  // 8191 and goes out, even right after the refusal.
  EXPECT_FALSE(link.sendMsg(kAction, 1, std::string(8186, 'a')));
  EXPECT_TRUE(link.sendMsg(kAction, 2, std::string(8185, 'a')));
  ASSERT_TRUE(untilRequests(1));
  EXPECT_THAT(server.requests(), ElementsAre(Request{kAction, 2, std::string(8185, 'a')}));
}

TEST_F(GameLink, AfterADropTheLoginIsReplayedAndEachRequestArrivesOnceInOrder) {
  const Request login{kLogin, 1, std::string(300, 'l')};
  int replays = 0;
  link.onLoginReplayed([&] { ++replays; });
  server.listen();
  ASSERT_TRUE(link.doConnect(server.kHost, server.port()));
  link.sendMsg(login.kind, login.sequence, login.body);
  ASSERT_TRUE(untilRequests(1));
  link.freshLoginConfirmed();

  server.sendPlain(kReply, "last");
  server.sendPlain(kReply, "words");
  server.hangUp();
  // No frame runs, so the first request is what finds the link down.
  ASSERT_TRUE(runUntil([] {}, [this] { return !link.isConnected(); }));
  // The requests are accepted although the link is down. They wait behind the replayed login, so
  // after five more frames the server has seen just the two logins.
  for (const uint16_t sequence : {2, 3, 4}) EXPECT_TRUE(link.sendMsg(kAction, sequence, ""));
  ASSERT_TRUE(untilRequests(2));
  frames(5);
  EXPECT_THAT(replies, ElementsAre("last", "words"));
  EXPECT_THAT(server.requests(), ElementsAre(login, login));
  EXPECT_FALSE(link.isLoggedIn());

  link.setReloginSucc();
  link.sendMsg(kAction, 5, "");
  ASSERT_TRUE(untilRequests(6));
  EXPECT_THAT(server.requests(), ElementsAre(login, login, Request{kAction, 2}, Request{kAction, 3},
                                             Request{kAction, 4}, Request{kAction, 5}));
  EXPECT_EQ(replays, 1);
  // Six requests arrived in all, but the first login went over the old connection. The replayed
  // login and requests 2 to 5 make five.
  EXPECT_EQ(link.activity().framesSent, 5u);
}

TEST_F(GameLink, ADropWhileAnAnswerIsOwedReconnectsUntilTheLoginIsConfirmed) {
  const Request login{kLogin, 1};
  ASSERT_TRUE(connect());
  link.sendMsg(kLogin, 1, "");
  ASSERT_TRUE(untilRequests(1));
  server.hangUp();
  ASSERT_TRUE(untilClosed());
  frames(5);
  // The login was not confirmed and no other request was waiting, so the link stays down until the
  // next request.
  EXPECT_FALSE(server.hasClient()) << "nothing is owed, so nothing reconnects";

  link.sendMsg(kAction, 2, "");
  ASSERT_TRUE(untilRequests(2));
  server.hangUp();
  ASSERT_TRUE(untilRequests(3)) << "a replayed login that was cut is tried again";
  frames(5);
  link.setReloginSucc();
  ASSERT_TRUE(untilRequests(4));
  EXPECT_THAT(server.requests(), ElementsAre(login, login, login, Request{kAction, 2}));
}

TEST_F(GameLink, GivesUpAReconnectWhoseLoginIsClosedThriceOrLeftUnanswered) {
  int lost = 0;
  link.onReconnectLost([&] {
    ++lost;
    // Hands back the requests that are given up: 2 the first time and 3 the second. After that no
    // answer is owed.
    EXPECT_THAT(link.abandonReconnect(), ElementsAre(lost == 1 ? 2 : 3));
  });
  ASSERT_TRUE(connect());
  link.sendMsg(kLogin, 1, "");
  link.freshLoginConfirmed();
  link.sendMsg(kAction, 2, "");
  ASSERT_TRUE(untilRequests(2));
  // The first hang-up cuts the confirmed link, the next two cut replayed logins. The one after the
  // loop cuts the third replay, and that is when the reconnect is given up.
  for (size_t replays = 1; replays <= 3; ++replays) {
    server.hangUp();
    ASSERT_TRUE(untilRequests(2 + replays));
  }
  server.hangUp();
  ASSERT_TRUE(until([&] { return lost == 1; }));
  EXPECT_TRUE(link.wasReplyLost(2)) << "the screen comes back to what the player state says";
  EXPECT_FALSE(link.isAnswerOwed());
  frames(5);
  EXPECT_EQ(server.requests().size(), 5u) << "nothing goes again unasked";

  link.sendMsg(kAction, 3, "");
  ASSERT_TRUE(untilRequests(6)) << "the next request tries the reconnect anew";
  // This login stays unanswered but connected. 29 is still within the limit, and the 2 that follow
  // make 31, which is past it.
  link.update(29);
  EXPECT_EQ(lost, 1);
  link.update(2);
  EXPECT_EQ(lost, 2);
}

TEST_F(GameLink, AfterADropWhatTheServerDidNotHandleGoesAgainInOrder) {
  const Request login{kLogin, 1};
  ASSERT_TRUE(connect());
  for (const uint16_t sequence : {1, 2, 3, 4}) {
    link.sendMsg(sequence == 1 ? kLogin : kAction, sequence, "");
  }
  link.freshLoginConfirmed();
  ASSERT_TRUE(untilRequests(4));
  // Returns the requests that this settles, so repeating the same number settles nothing more.
  EXPECT_THAT(link.requestHandled(2), ElementsAre(2));
  EXPECT_THAT(link.requestHandled(2), IsEmpty());

  // The server had handled 3 as well when the link dropped, but its answer was lost.
  server.hangUp();
  ASSERT_TRUE(untilRequests(5));
  // The server's word comes between the replayed login and its confirmation. It settles 3, so only
  // 4 and the newly queued 5 go out.
  EXPECT_THAT(link.requestHandled(3), ElementsAre(3));
  link.sendMsg(kAction, 5, "");
  EXPECT_TRUE(link.setReloginSucc());
  ASSERT_TRUE(untilRequests(7));
  // The report for 5 settles the earlier 4 as well.
  EXPECT_THAT(link.requestHandled(5), ElementsAre(4, 5));

  // Without the server's word, nothing goes until its data has come, and the question goes first.
  link.sendMsg(kAction, 6, "");
  ASSERT_TRUE(untilRequests(8));
  server.hangUp();
  ASSERT_TRUE(untilRequests(9));
  link.sendMsg(kAction, 7, "");
  // No request was reported as handled since this drop, so it is unknown whether 6 got through.
  // False means that 6 and 7 are held until playerDataSynced, while the question for the data may
  // pass them.
  EXPECT_FALSE(link.setReloginSucc());
  link.sendMsg(CSRequestPlayerDataWraper::kKind, 8, "");
  ASSERT_TRUE(untilRequests(10));
  frames(5);
  EXPECT_EQ(server.requests().size(), 10u);
  link.playerDataSynced();
  ASSERT_TRUE(untilRequests(12));
  const std::vector<Request> arrived = server.requests();
  // Skips the login and requests 2 and 3. Request 4 then appears twice, once on each side of the
  // first drop.
  EXPECT_THAT(std::span(arrived).subspan(3),
              ElementsAre(Request{kAction, 4}, login, Request{kAction, 4}, Request{kAction, 5},
                          Request{kAction, 6}, login, Request{CSRequestPlayerDataWraper::kKind, 8},
                          Request{kAction, 6}, Request{kAction, 7}));
}

TEST_F(GameLink, KnowsWhichHandledRequestsACutLeftWithoutTheirReplies) {
  ASSERT_TRUE(connect());
  link.sendMsg(kLogin, 1, "");
  link.freshLoginConfirmed();
  for (const uint16_t sequence : {2, 3, 4}) link.sendMsg(kAction, sequence, "");
  ASSERT_TRUE(untilRequests(4));
  EXPECT_THAT(link.requestHandled(2), ElementsAre(2));
  EXPECT_FALSE(link.wasReplyLost(2)) << "answered on its own link";

  server.hangUp();
  ASSERT_TRUE(untilRequests(5));
  // Request 3 was sent on the old connection but reported as handled on the new one, so its reply
  // went down with the old one.
  EXPECT_THAT(link.requestHandled(3), ElementsAre(3));
  EXPECT_TRUE(link.wasReplyLost(3));
  link.setReloginSucc();
  ASSERT_TRUE(untilRequests(6));
  EXPECT_THAT(link.requestHandled(4), ElementsAre(4));
  EXPECT_FALSE(link.wasReplyLost(4)) << "not handled before the cut, so sent again and answered";

  // Using the number again clears the mark that was set for the earlier request.
  link.sendMsg(kAction, 3, "");
  EXPECT_FALSE(link.wasReplyLost(3)) << "a number sent again is a new request";
}

TEST_F(GameLink, ARequestThatASwampedServerDidNotTakeStaysQueued) {
  ASSERT_TRUE(connect());
  link.sendMsg(kLogin, 1, "");
  link.freshLoginConfirmed();
  // The server reads nothing, so the socket fills up and a send fails.
  const std::string body(8000, 'a');
  // A failed send ends the login state and so the loop. The login made framesSent 1, and each
  // request adds one, so the two counts must agree in every round. The upper bound stops the test
  // if the socket never fills.
  for (size_t sent = 1; link.isLoggedIn(); ++sent) {
    ASSERT_LT(sent, 100'000u);
    ASSERT_EQ(link.activity().framesSent, sent) << "a request was dropped";
    ASSERT_TRUE(link.sendMsg(kAction, 2, body));
  }
  // The request whose send failed is the one still waiting for the new connection.
  EXPECT_EQ(link.activity().framesQueued, 1u);
  EXPECT_TRUE(link.activity().connecting);
}

TEST_F(GameLink, KeepsTryingARefusedReconnectAndSendsALoginThatNeverLeftOnlyOnce) {
  link.sendMsg(kAction, 9, "");
  EXPECT_FALSE(link.activity().connecting) << "there is no login to replay";

  link.SetReLoginSucc();
  // The server has a port but does not listen yet, so this attempt is refused and the login stays
  // queued. It must then go out once, not once as queued and again as a replay. Request 9 from
  // above does not arrive.
  link.doConnect(server.kHost, server.port());
  link.sendMsg(kLogin, 1, "");
  ASSERT_TRUE(until([this] { return !link.activity().connecting; }));
  link.sendMsg(kAction, 2, "");
  frames(10);
  server.listen();
  ASSERT_TRUE(untilRequests(2));
  EXPECT_THAT(server.requests(), ElementsAre(Request{kLogin, 1}, Request{kAction, 2}));
  EXPECT_TRUE(link.isLoggedIn());
}

TEST_F(GameLink, ConnectsNeitherToANameNorWhileTheGameEnds) {
  server.listen();
  EXPECT_FALSE(link.doConnect("localhost", server.port()));
  TcpConnector::setExiting(true);
  EXPECT_FALSE(link.doConnect(server.kHost, server.port()));
  // The flag is static, so leaving it set would keep the later tests from connecting.
  TcpConnector::setExiting(false);
}

TEST_F(LoginLink, SendsWhatWasQueuedOnceConnected) {
  EXPECT_TRUE(link.sendMsg(3, 0, "who"));
  ASSERT_TRUE(connect());
  ASSERT_TRUE(untilRequests(1));
  // Six header bytes and three of body give length 9, followed by kind 3 and sequence 0, each in
  // two bytes with the low byte first.
  EXPECT_EQ(server.bytes(), "\x09\x00\x03\x00\x00\x00who"s);
}

TEST_F(LoginLink, ClosesOnAnUnknownCompressedOrOversizedReply) {
  // Unlike the game link, this one closes on an unknown or compressed reply. A body of 4093 makes
  // a frame of 4097, while the 4092 sent before it makes 4096 and is still handed out.
  const std::pair<uint16_t, size_t> refused[] = {
      {kReply + 1, 0}, {kReply | frame::kCompressedBit, 0}, {kReply, 4093}};
  for (const auto& [kind, size] : refused) {
    replies.clear();
    server.hangUp();
    ASSERT_TRUE(connect());
    server.sendPlain(kReply, std::string(4092, 'a'));
    server.sendPlain(kind, std::string(size, 'b'));
    ASSERT_TRUE(untilClosed());
    EXPECT_THAT(replies, ElementsAre(std::string(4092, 'a')));
  }
}

TEST(LoadCheck, PostsItsQuestionAndEndsOnAnyReply) {
  LoopbackServer server;
  GameServerHttp check;
  const auto frame = [&] {
    check.update(0);
    server.poll();
  };
  check.checkGameServerLoad(server.kHost, server.port());
  // Runs once while the port still refuses, so the check must try again after listen.
  frame();
  server.listen();
  ASSERT_TRUE(runUntil(frame, [&] { return server.bytes().ends_with("dorbelin"); }));
  EXPECT_EQ(server.bytes(),
            "POST /gmc.php?ACT=checkload HTTP/1.1\r\nHost:127.0.0.1\r\nContent-Length:8\r\n"
            "User-Agent:GS\r\nConnection:close\r\n\r\ndorbelin");
  // This is not even a full set of headers, yet it ends the check.
  server.send("HTTP/1.1 200 OK");
  server.hangUp();
  EXPECT_TRUE(runUntil(frame, [&] { return !check.isChecking(); }));
}

}  // namespace
