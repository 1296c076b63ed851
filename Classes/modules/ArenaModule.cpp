/*
 * Turns the arena screens' calls into request records, which go out through LogicPlayer, and keeps
 * what comes back. Replies arrive separately, through the handlers that initialize binds: a battle
 * report overwrites the last one and raises a flag, while player details queue up until popped.
 * Flag and report are independent, so lowering the flag does not discard the report.
 */
#include "Classes/modules/ArenaModule.h"

#include <limits>

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

namespace {

constexpr int kLifeBoost = 0;
constexpr int kAttackBoost = 1;
constexpr int64_t kNoAttacker = -1;

LogicPlayer& player() { return *LogicPlayer::instance(); }

template <class Request>
int send(const Request& request) {
  return player().sendGameMsg(request);
}

// Refuses 0 and 4294967295, the value that -1 takes when converted to uint32_t.
bool isPlayerId(uint32_t id) { return id != 0 && id != std::numeric_limits<uint32_t>::max(); }

}  // namespace

ErrorCode ArenaModule::initialize() {
  m_battleIsBack = false;
  // The handler of the challenge result is empty, yet binding it makes triggerMsg report success
  // for that kind.
  return bindHandlers(&ArenaModule::msgChallengeResult, &ArenaModule::msgBattleReportDetail,
                      &ArenaModule::msgCompetitivePlayerInfo, &ArenaModule::msgArenaPlayerInfo);
}

int ArenaModule::arenaChallengeStrong(int platform, const PBBattleArrayWraper& array) {
  return send(CSArenaChallengeWraper{.Type = platform, .BattleArray = array});
}

int ArenaModule::ehance(int type) {
  // With an end time of 100, a boost at server time 100 still belongs to the running period; at
  // 101 it asks for a new round.
  const bool periodOver = player().ArenaEhanceEndTime < player().getServerTime();
  return send(CSArenaEhanceWraper{.NewRound = periodOver ? 1 : 0, .Type = type});
}

int ArenaModule::ehanceArenaLife() { return ehance(kLifeBoost); }

int ArenaModule::ehanceArenaAtk() { return ehance(kAttackBoost); }

int ArenaModule::requestScorePrize(int index) {
  return send(CSArenaFetchScorePrizeWraper{.Index = index});
}

int ArenaModule::checkOutHoldPrize() { return send(CSArenaCheckoutHoldPrizeWraper{}); }

int ArenaModule::requestCompetitivePlayerInfo(uint32_t id) {
  if (!isPlayerId(id)) return kNotSent;
  return send(CSRequestCompetiyivePlayerInfoWraper{.PlayerId = id});
}

int ArenaModule::requestPlayerInfo(uint32_t id) {
  if (!isPlayerId(id)) return kNotSent;
  return send(CSRequestArenaPlayerInfoWraper{.PlayerId = id});
}

int ArenaModule::requestCompetitiveSuccess(int defPlayerId, int result) {
  return send(CSCompetitiveSuccessAskWraper{.DefPlayerID = defPlayerId, .Result = result});
}

int ArenaModule::requestCompetitiveSocreExchange(int exchangeId) {
  return send(CSCompetitiveScoreExchangeWraper{.ExchangeID = exchangeId});
}

bool ArenaModule::getBattleReport(SCBattleReportDetailWraper& out) const {
  if (m_report.AtkID == kNoAttacker) return false;
  out = m_report;
  return true;
}

void ArenaModule::msgBattleReportDetail(const SCBattleReportDetailWraper& report) {
  m_report = report;
  // Raised even for a report whose AtkID is -1, which getBattleReport then refuses.
  m_battleIsBack = true;
}
