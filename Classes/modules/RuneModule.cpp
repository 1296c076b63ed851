/*
 * Sends rune requests and queues compound results, which arrive later through the bound handler
 * and wait until popped.
 */
#include "Classes/modules/RuneModule.h"

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

// Old results are dropped before the handler is bound, so none from before a repeated
// initialization is popped.
ErrorCode RuneModule::initialize() {
  m_results.clear();
  return bindHandlers(&RuneModule::msgCompondResult);
}

// The order matters: the rune to raise goes first, the one spent on it second.
int16_t RuneModule::requestRuneUplevel(int16_t first, int16_t second) {
  CSRuneUpLevelWraper request;
  request.RuneIndex = {first, second};
  return static_cast<int16_t>(LogicPlayer::instance()->sendGameMsg(request));
}

int16_t RuneModule::requestRuneCompond(unsigned runeTypeId) {
  return static_cast<int16_t>(LogicPlayer::instance()->sendGameMsg(
      CSRuneCompondWraper{.RuneTypeId = static_cast<int32_t>(runeTypeId)}));
}

bool RuneModule::popCompondResult(CompondResult& out) {
  if (m_results.empty()) return false;
  out = m_results.front();
  m_results.pop_front();
  return true;
}

// Any nonzero `Success` counts as true.
void RuneModule::msgCompondResult(const SCRuneCompondWraper& reply) {
  m_results.push_back({.success = reply.Success != 0, .runeTypeId = reply.RuneTypeID});
}
