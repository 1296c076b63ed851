/*
 * Splits each poll's chat lines two ways: every line joins a bounded queue for the chat window,
 * while the newest few are also searched for ticker lines and private news. The window then drains
 * the queue, and only that draining fills the histories.
 */
#include "Classes/modules/ChatInbox.h"

#include <algorithm>

#include "Classes/modules/ChatLines.h"

namespace {

using ChatLines::Kind;

bool isForTicker(const SCTalkWraper& line) {
  const Kind kind = ChatLines::kindOf(line);
  return kind == Kind::World || kind == Kind::System;
}

bool isPrivate(const SCTalkWraper& line) { return ChatLines::kindOf(line) == Kind::Private; }

void keepNewest(ChatInbox::Lines& lines, const SCTalkWraper& line, size_t limit) {
  lines.push_back(line);
  if (lines.size() > limit) lines.pop_front();
}

}  // namespace

ChatInbox* ChatInbox::instance() {
  static ChatInbox inbox;
  return &inbox;
}

std::vector<SCTalkWraper> ChatInbox::receive(std::span<const SCTalkWraper> lines) {
  for (const SCTalkWraper& line : lines) keepNewest(m_waiting, line, kMaxWaiting);

  std::vector<SCTalkWraper> forTicker;
  for (const SCTalkWraper& line : lines.last(std::min(lines.size(), kNoticedPerPoll))) {
    if (isForTicker(line)) forTicker.push_back(line);
    if (isPrivate(line)) m_hasPrivateNews = true;
  }
  return forTicker;
}

bool ChatInbox::popTalkingMsg(SCTalkWraper& line) {
  if (m_waiting.empty()) return false;
  line = std::move(m_waiting.front());
  m_waiting.pop_front();

  if (isPrivate(line)) m_hasPrivateNews = false;
  const bool isOwnPrivate = isPrivate(line) && ChatLines::concernsPlayer(line);
  if (isOwnPrivate) keepNewest(m_privateHistory, line, kHistoryLength);
  // A private line that the player sent or received enters both histories; corps, system and
  // broadcast lines enter neither.
  if (isOwnPrivate || ChatLines::kindOf(line) == Kind::World) {
    keepNewest(m_worldHistory, line, kHistoryLength);
  }
  return true;
}
