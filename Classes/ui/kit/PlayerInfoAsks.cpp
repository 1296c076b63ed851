#include "Classes/ui/kit/PlayerInfoAsks.h"

#include <algorithm>

#include "Classes/modules/FriendModule.h"
#include "Classes/ui/root/WaitRequestLayer.h"

bool PlayerInfoAsks::ask(uint32_t id) {
  const int request = FriendModule::instance()->requestPlayerInfo(id);
  if (request == FriendModule::kNotSent) return false;
  m_lastRequest = request;
  m_askedAgain = false;
  if (std::ranges::find(m_asked, id) == m_asked.end()) m_asked.push_back(id);
  return true;
}

void PlayerInfoAsks::askAgainForMissing(const std::function<bool(uint32_t id)>& isMissing) {
  if (m_askedAgain || m_lastRequest <= 0 ||
      WaitRequestLayer::isRequestInProcess(static_cast<uint16_t>(m_lastRequest))) {
    return;
  }
  m_askedAgain = true;
  for (const uint32_t id : m_asked) {
    if (!isMissing(id)) continue;
    const int request = FriendModule::instance()->requestPlayerInfo(id);
    if (request != FriendModule::kNotSent) m_lastRequest = request;
  }
}
