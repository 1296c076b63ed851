#include "Classes/modules/FriendAssistModule.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "cscommon/protocol/Requests.h"

void FriendAssistModule::requestFriendInfo(int64_t id) {
  LogicPlayer::instance()->sendGameMsg(CSFriendAssistRequestWraper{.PlayerId = id});
}

PBPlayerSummaryInfoWraper FriendAssistModule::getAssistFriendInfo() {
  if (m_summaries.empty()) return {};
  PBPlayerSummaryInfoWraper oldest = std::move(m_summaries.front());
  m_summaries.pop_front();
  return oldest;
}

void FriendAssistModule::getStrangerAssist() {
  if (!m_candidates.empty()) return;
  for (const PBPlayerSummaryInfoWraper& offered : LogicPlayer::instance()->FriendAssist) {
    if (offered.PlayerId != PlayerModule::kNoAssist) m_candidates.push_back(offered);
  }
}

PBPlayerSummaryInfoWraper FriendAssistModule::requestAssistFriend() const {
  if (m_candidates.empty()) return {};
  constexpr float kDrawRange = 0x1p31f;
  const float share = static_cast<float>(lrand48()) / kDrawRange;
  const auto index = static_cast<size_t>(share * static_cast<float>(m_candidates.size()));
  // In single precision the highest draws round up to a share of 1.
  return m_candidates[std::min(index, m_candidates.size() - 1)];
}

void FriendAssistModule::sendAssistFriendId(int64_t id) {
  LogicPlayer::instance()->sendGameMsg(CSChooseAssistFriendWraper{.friendPlayerId = id},
                                       /*wait=*/false);
}
