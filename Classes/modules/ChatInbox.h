#pragma once

#include <deque>
#include <span>
#include <vector>

#include "cscommon/protocol/Replies.h"

/// The lines that the ticker has taken from `TalkModule`, kept for the chat window, with the short
/// histories that the window opens with.
class ChatInbox {
 public:
  using Lines = std::deque<SCTalkWraper>;

  static constexpr size_t kNoticedPerPoll = 8;
  static constexpr size_t kHistoryLength = 10;
  /// The window may never be opened, so the oldest lines that wait for it give way.
  static constexpr size_t kMaxWaiting = 500;

  static ChatInbox* instance();

  /// Keeps the lines of one poll and returns those for the ticker. Of a burst, only the newest few
  /// scroll or count as private news.
  std::vector<SCTalkWraper> receive(std::span<const SCTalkWraper> lines);
  /// Hands the oldest line to the chat window, and enters it in the histories.
  bool popTalkingMsg(SCTalkWraper& line);

  /// Whether a private line has come that the chat window has not shown.
  bool getIsHavePriNews() const { return m_hasPrivateNews; }
  void setIsHavePriNews(bool hasNews) { m_hasPrivateNews = hasNews; }
  const Lines& getWorldMsg() const { return m_worldHistory; }
  const Lines& getPriMsg() const { return m_privateHistory; }

 private:
  Lines m_waiting;
  Lines m_worldHistory;
  Lines m_privateHistory;
  bool m_hasPrivateNews = false;
};
