/*
 * Sends summons and counter subscriptions, and keeps the two kinds of reply apart. Counter reports
 * overwrite the kind's group and raise a signal, while summon results queue up until popped, so
 * several can wait at once.
 */
#include "Classes/modules/EggModule.h"

#include "Classes/framework/Signal.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

namespace {

enum Report { kStartReporting = 21, kStopReporting = 22 };
constexpr int kNoEntry = -1;

uint16_t send(const auto& request) { return LogicPlayer::instance()->sendGameMsg(request); }

}  // namespace

ErrorCode EggModule::initialize() {
  m_groups = {};
  // The counters need their five entries here, as `msgLeftEgg` fills only as many as the vector
  // holds.
  for (int kind = kCoins; kind <= kFriendship; ++kind) m_groups[kind].counters.assign(kCounters, 0);
  m_results.clear();
  return bindHandlers(&EggModule::msgLeftEgg, &EggModule::msgPickServant);
}

uint16_t EggModule::pickEgg(int kind, int pickNumType) {
  return send(CSPickEggWraper{.PickType = kind, .PicknumType = pickNumType});
}

uint16_t EggModule::interestInEgg(int kind) {
  return send(CSEggWraper{.Data = kStartReporting, .Type = kind});
}

uint16_t EggModule::uninterestInEgg(int kind) {
  return send(CSEggWraper{.Data = kStopReporting, .Type = kind});
}

EggModule::Counters EggModule::getLeftEggs(int kind) const {
  return isKind(kind) ? m_groups[kind].counters : Counters(kCounters, 0);
}

bool EggModule::popPickServantResult(Result& out) {
  if (m_results.empty()) return false;
  out = std::move(m_results.front());
  m_results.pop_front();
  return true;
}

void EggModule::msgLeftEgg(const SCEggLeftWraper& reply) {
  if (isKind(reply.Type)) {
    Counters& counters = m_groups[reply.Type].counters;
    for (size_t i = 0; i < counters.size(); ++i) counters[i] = elementOr(reply.Left, i);
  }
  // Raised for an unknown kind too, with the stored counters unchanged.
  Signal::instance()->triggerSignal(Signal::kSummonCountsArrived, 0);
}

void EggModule::msgPickServant(const SCPickServantWraper& reply) {
  Result result;
  for (const int packIndex : reply.ServantTypeId) {
    // Entries of -1 are skipped: 7, -1, 9 gives 7 and 9. A reply with nothing else queues no
    // result, so a popped result has at least one servant.
    if (packIndex != kNoEntry) result.push_back(static_cast<unsigned>(packIndex));
  }
  if (!result.empty()) m_results.push_back(std::move(result));
}
