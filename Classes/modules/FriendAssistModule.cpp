/*
 * Supplies assist candidates from two sources: answers to `requestFriendInfo`, taken oldest first,
 * and a list copied from the player state, from which one is drawn at random.
 */
#include "Classes/modules/FriendAssistModule.h"

#include <algorithm>

#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "cscommon/base/SysRandom.h"
#include "cscommon/protocol/Requests.h"

uint16_t FriendAssistModule::requestFriendInfo(int64_t id) {
  return LogicPlayer::instance()->sendGameMsg(CSFriendAssistRequestWraper{.PlayerId = id});
}

PBPlayerSummaryInfoWraper FriendAssistModule::getAssistFriendInfo() {
  if (m_summaries.empty()) return {};
  PBPlayerSummaryInfoWraper oldest = std::move(m_summaries.front());
  m_summaries.pop_front();
  return oldest;
}

void FriendAssistModule::getStrangerAssist() {
  // Candidates once taken stay, so `requestAssistFriend` keeps drawing from the same list even
  // when the player state changes.
  if (!m_candidates.empty()) return;
  for (const PBPlayerSummaryInfoWraper& offered : LogicPlayer::instance()->FriendAssist) {
    // Entries that stand for nobody are skipped, so that a draw cannot land on one.
    if (offered.PlayerId != PlayerModule::kNoAssist) m_candidates.push_back(offered);
  }
}

PBPlayerSummaryInfoWraper FriendAssistModule::requestAssistFriend() const {
  if (m_candidates.empty()) return {};
  return m_candidates[SysRandom::clampedDraw(static_cast<int>(m_candidates.size()))];
}

void FriendAssistModule::sendAssistFriendId(int64_t id) {
  LogicPlayer::instance()->sendGameMsg(CSChooseAssistFriendWraper{.friendPlayerId = id},
                                       /*wait=*/false);
}
