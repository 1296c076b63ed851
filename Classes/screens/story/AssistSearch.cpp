/*
 * Asks for friends' summaries and sorts the replies as they come. Each collect call drains the
 * module's waiting answers, moves the awaited ones to m_found and repeats lost requests, so it has
 * to be called again until it returns true.
 */
#include "Classes/screens/story/AssistSearch.h"

#include "Classes/modules/FriendAssistModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/ui/kit/Answer.h"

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
    const int id = static_cast<int>(entry.Id);
    // Two entries with the same low 32 bits count once and use up one of the five requests.
    if (canAssist(entry) && !m_awaited.contains(id)) {
      m_awaited[id] = FriendAssistModule::instance()->requestFriendInfo(entry.Id);
    }
  }
}

bool AssistSearch::collect() {
  while (true) {
    const PBPlayerSummaryInfoWraper summary = FriendAssistModule::instance()->getAssistFriendInfo();
    if (summary.PlayerId == PlayerModule::kNoAssist) break;
    const int id = static_cast<int>(summary.PlayerId);
    // An answer nobody awaits is dropped, whether it is a repeat or belongs to an earlier search.
    if (m_awaited.erase(id) > 0) m_found[id] = summary;
  }
  for (auto& [id, request] : m_awaited) {
    if (answerOf(request) == Answer::ReplyLost) {
      // The new number replaces the lost one, so the next call checks the repeated request.
      request = FriendAssistModule::instance()->requestFriendInfo(id);
    }
  }
  return m_awaited.empty();
}
