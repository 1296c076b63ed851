#include "Classes/modules/ChatInbox.h"

#include <algorithm>

#include "Classes/modules/TalkModule.h"
#include "Classes/player/LogicPlayer.h"

namespace {

bool isForTicker(const SCTalkWraper& line) {
  return line.ToPlayer == ChatChannel::World || line.ToPlayer == ChatChannel::System;
}

bool isPrivate(const SCTalkWraper& line) {
  return !isForTicker(line) && line.ToPlayer != ChatChannel::Corps &&
         line.ToPlayer != ChatChannel::Broadcast;
}

bool concernsPlayer(const SCTalkWraper& line) {
  const int64_t playerId = LogicPlayer::instance()->BaseId;
  return line.FromPlayer == playerId || line.ToPlayer == playerId;
}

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
  const bool isOwnPrivate = isPrivate(line) && concernsPlayer(line);
  if (isOwnPrivate) keepNewest(m_privateHistory, line, kHistoryLength);
  if (isOwnPrivate || line.ToPlayer == ChatChannel::World) {
    keepNewest(m_worldHistory, line, kHistoryLength);
  }
  return true;
}
