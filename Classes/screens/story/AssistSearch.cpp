#include "Classes/screens/story/AssistSearch.h"

#include "Classes/modules/FriendAssistModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"

namespace {

constexpr size_t kMaxFriendsAsked = 5;
constexpr int kMaxEarlierAssists = 1;

bool canAssist(const PBFriendDataWraper& entry) {
  const int id = static_cast<int>(entry.Id);
  return id != 0 && id != PlayerModule::kNoAssist && entry.AssistTime <= kMaxEarlierAssists;
}

}  // namespace

AssistSearch::AssistSearch() {
  // Nobody is awaited yet, so this drops what earlier challenges left.
  collect();
  for (const PBFriendDataWraper& entry : LogicPlayer::instance()->FriendPack) {
    if (m_awaited.size() == kMaxFriendsAsked) break;
    if (canAssist(entry) && m_awaited.insert(static_cast<int>(entry.Id)).second) {
      FriendAssistModule::instance()->requestFriendInfo(entry.Id);
    }
  }
}

bool AssistSearch::collect() {
  while (true) {
    const PBPlayerSummaryInfoWraper summary = FriendAssistModule::instance()->getAssistFriendInfo();
    if (summary.PlayerId == PlayerModule::kNoAssist) return m_awaited.empty();
    const int id = static_cast<int>(summary.PlayerId);
    if (m_awaited.erase(id) > 0) m_found[id] = summary;
  }
}
