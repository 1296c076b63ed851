#pragma once

#include "Classes/framework/IModule.h"
#include "Classes/framework/ReplyQueue.h"
#include "cscommon/protocol/Records.h"
#include "cscommon/protocol/Replies.h"

/// The requests of the ley-line arena and of the ladder, and what the server sends back for them:
/// the report of the last arena challenge and two queues of player details. The screens check each
/// request before they call it, and compute the battles themselves.
///
/// A request that returns a number returns its sequence number, or `kNotSent`.
class ArenaModule : public Module<ArenaModule> {
 public:
  static constexpr int kNotSent = -1;

  ErrorCode initialize() override;

  int arenaChallengeStrong(int platform, const PBBattleArrayWraper& array);
  /// A boost after the end of the running period starts a new one.
  int ehanceArenaLife();
  int ehanceArenaAtk();
  int requestScorePrize(int index);
  int checkOutHoldPrize();

  /// The two look-ups refuse the ids 0 and 0xffffffff.
  int requestCompetitivePlayerInfo(uint32_t id);
  int requestPlayerInfo(uint32_t id);
  int requestCompetitiveSuccess(int defPlayerId, int result);
  int requestCompetitiveSocreExchange(int exchangeId);

  /// False, leaving `out` alone, until a report with an attacker has arrived. The report stays.
  bool getBattleReport(SCBattleReportDetailWraper& out) const;
  bool battleIsBack() const { return m_battleIsBack; }
  void setBattleIsBack(bool back) { m_battleIsBack = back; }

  ErrorCode popPlayerInfo(SCCompetitivePlayerInfoWraper& out) { return m_ladderInfos.pop(out); }
  ErrorCode popArenaPlayerInfo(SCArenaPlayerInfoWraper& out) { return m_playerInfos.pop(out); }

 private:
  int ehance(int type);

  void msgChallengeResult(const SCArenaChallengeResultWraper&) {}
  void msgBattleReportDetail(const SCBattleReportDetailWraper& report);
  void msgCompetitivePlayerInfo(const SCCompetitivePlayerInfoWraper& info) {
    m_ladderInfos.push(info);
  }
  void msgArenaPlayerInfo(const SCArenaPlayerInfoWraper& info) { m_playerInfos.push(info); }

  SCBattleReportDetailWraper m_report;
  bool m_battleIsBack = false;
  ReplyQueue<SCCompetitivePlayerInfoWraper> m_ladderInfos;
  ReplyQueue<SCArenaPlayerInfoWraper> m_playerInfos;
};
