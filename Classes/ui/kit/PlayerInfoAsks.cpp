/*
 * Remembers the latest request for each player id, so that an info whose reply was lost can be
 * asked for again.
 */
#include "Classes/ui/kit/PlayerInfoAsks.h"

#include <algorithm>

#include "Classes/modules/FriendModule.h"
#include "Classes/ui/kit/Answer.h"

bool PlayerInfoAsks::ask(uint32_t id) {
  const int request = FriendModule::instance()->requestPlayerInfo(id);
  if (request == FriendModule::kNotSent) return false;
  // A repeated ask replaces the request number, which keeps one entry for each id.
  const auto asked = std::ranges::find(m_asked, id, &Asked::id);
  if (asked != m_asked.end()) {
    asked->request = request;
  } else {
    m_asked.push_back({id, request});
  }
  return true;
}

void PlayerInfoAsks::askAgainForLost(const std::function<bool(uint32_t id)>& isMissing) {
  for (Asked& asked : m_asked) {
    if (answerOf(asked.request) != Answer::ReplyLost || !isMissing(asked.id)) continue;
    // The new number replaces the lost one, so the next poll judges the new request and does not
    // repeat the old one's loss.
    asked.request = FriendModule::instance()->requestPlayerInfo(asked.id);
  }
}
