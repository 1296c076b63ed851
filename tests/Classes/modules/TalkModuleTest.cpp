/*
 * Checks the path of a chat line: TalkModule limits what is sent and takes what arrives, storing
 * broadcasts and queueing other lines, while ChatInbox sorts the lines for the screen. The inbox
 * decides separately whether a line scrolls, counts as private news or enters a history, and hands
 * it over in either case.
 */
#include "Classes/modules/TalkModule.h"

#include <gmock/gmock.h>

#include "Classes/modules/ChatInbox.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/device/TemporaryHome.h"
#include "tests/Classes/player/PlayerTest.h"

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

namespace {

constexpr int64_t kMe = 1001;
constexpr int64_t kAlder = 101;
constexpr int64_t kBirch = 102;

SCTalkWraper line(int64_t from, int64_t to, std::string text = "") {
  return {.FromPlayer = from, .ToPlayer = to, .Msg = std::move(text)};
}

auto says(const std::string& text) { return Field(&SCTalkWraper::Msg, text); }

class Talk : public PlayerTest {
 protected:
  Talk() {
    // The inbox has to know the player's own id to tell a line to this player from one between two
    // others.
    player().BaseId = kMe;
    m_talk.initialize();
  }

  // Empties the queue, so a second call returns just what has arrived since.
  std::vector<SCTalkWraper> handOver() {
    std::vector<SCTalkWraper> lines;
    for (SCTalkWraper next; m_inbox.popTalkingMsg(next);) lines.push_back(next);
    return lines;
  }

  TemporaryHome m_home;
  TalkModule& m_talk = *TalkModule::instance();
  ChatInbox m_inbox;
};

TEST_F(Talk, SendsOneTo511BytesToAnUnsignedTarget) {
  EXPECT_EQ(m_talk.talkTo(ChatChannel::World, ""), ErrorCode::kFailure);
  // The limit is 511 bytes, so 512 is the first length refused.
  EXPECT_EQ(m_talk.talkTo(ChatChannel::World, std::string(512, 'a')), ErrorCode::kFailure);

  const std::string longest(511, 'a');
  // Read as a signed 32-bit number this target would be -2; it has to arrive as the large positive
  // one.
  EXPECT_EQ(m_talk.talkTo(0xFFFFFFFE, longest), ErrorCode::kSuccess);
  EXPECT_EQ(sent<CSTalkMsgWraper>(1), (CSTalkMsgWraper{.ToPlayer = 0xFFFFFFFE, .Msg = longest}));
}

TEST_F(Talk, StoresEachBroadcastOnceAndQueuesTheOtherLines) {
  receive(line(ChatChannel::Broadcast, ChatChannel::World, "a fair day"));
  receive(line(kAlder, ChatChannel::World, "hello"));
  receive(line(ChatChannel::Broadcast, ChatChannel::World, "a feast"));
  EXPECT_FALSE(m_talk.isExistNewBroadcast());

  m_talk.setBroadcaseExistence(true);
  receive(line(ChatChannel::Broadcast, ChatChannel::World, "fair"));
  EXPECT_TRUE(m_talk.isExistNewBroadcast());
  // The quotes enclose the whole stored value, with $ between the broadcasts, so this also proves
  // that "fair" was not added.
  EXPECT_THAT(*m_home.read("save.xml"), testing::HasSubstr("\"a fair day$a feast\""));

  SCTalkWraper queued;
  EXPECT_TRUE(m_talk.popTalkingMsg(queued));
  // One line is queued: the broadcasts were stored and did not join the queue.
  EXPECT_FALSE(m_talk.popTalkingMsg(queued));
  EXPECT_EQ(queued.Msg, "hello");
}

TEST_F(Talk, EachChannelGoesWhereItBelongs) {
  const struct {
    SCTalkWraper line;
    bool scrolls, isNews;
    // One row for each kind of target. Private lines that concern this player enter both
    // histories, while a line between two others raises the news flag but is remembered in
    // neither.
    size_t inWorldHistory, inPrivateHistory;
  } kCases[] = {
      {line(kAlder, ChatChannel::World), true, false, 1, 0},
      {line(kAlder, ChatChannel::Corps), false, false, 0, 0},
      {line(-1, ChatChannel::System), true, false, 0, 0},
      {line(kMe, ChatChannel::Private), false, true, 1, 1},
      {line(kAlder, ChatChannel::Broadcast), false, false, 0, 0},
      {line(kAlder, kMe), false, true, 1, 1},
      {line(kAlder, kBirch), false, true, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line.ToPlayer);
    // A new inbox for each row, since the histories would otherwise add up.
    m_inbox = {};
    EXPECT_EQ(!m_inbox.receive({&c.line, 1}).empty(), c.scrolls);
    EXPECT_EQ(m_inbox.getIsHavePriNews(), c.isNews);

    EXPECT_THAT(handOver(), ElementsAre(c.line));
    // Taking the lines over is what clears the flag.
    EXPECT_FALSE(m_inbox.getIsHavePriNews());
    EXPECT_THAT(m_inbox.getWorldMsg(), SizeIs(c.inWorldHistory));
    EXPECT_THAT(m_inbox.getPriMsg(), SizeIs(c.inPrivateHistory));
  }
}

TEST_F(Talk, OfABurstEightScrollAllAreHandedOverAndTenAreRemembered) {
  std::vector burst{line(kAlder, kMe, "1")};
  for (int n = 2; n <= 12; ++n)
    burst.push_back(line(kAlder, ChatChannel::World, std::to_string(n)));

  const auto scrolling = m_inbox.receive(burst);
  ASSERT_THAT(scrolling, SizeIs(8));
  EXPECT_THAT(scrolling.front(), says("5"));
  // The one private line came first; with world lines after it the flag ends up off.
  EXPECT_FALSE(m_inbox.getIsHavePriNews());

  EXPECT_EQ(handOver(), burst);
  ASSERT_THAT(m_inbox.getWorldMsg(), SizeIs(10));
  // The history keeps the last ten of twelve, so 1 and 2 have dropped out, though both were handed
  // over.
  EXPECT_THAT(m_inbox.getWorldMsg().front(), says("3"));
}

}  // namespace
