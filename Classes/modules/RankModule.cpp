/*
 * Sends the leaderboard requests and routes their replies: top-50 lists pass straight to the open
 * screen, while the ladder's list is stored.
 */
#include "Classes/modules/RankModule.h"

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

int RankModule::Top50ListAsk(int type) {
  m_typeAsked = type;
  return LogicPlayer::instance()->sendGameMsg(CSTop50ListAskWraper{.TopType = type});
}

int RankModule::CompetitiveListAsk() {
  return LogicPlayer::instance()->sendGameMsg(CSCompetitiveRankAskWraper{});
}

// Locking keeps the screen alive for the whole call. Before any request the type is 0, which
// matches neither list.
void RankModule::msgTop50ListReply(const SCTop50ListReplyWraper& reply) {
  const std::shared_ptr<RankPage> screen = m_screen.lock();
  if (!screen) return;
  if (m_typeAsked == kDiamonds) screen->fetchInitCostRankList(reply);
  if (m_typeAsked == kFightPower) screen->fetchInitAtkRankList(reply);
}

// Replaces the previous list whole, so entries never pile up.
void RankModule::msgCompetitiveListReply(const SCCompetitiveReplyWraper& reply) {
  m_competitive.assign(reply.CompetitiveArray.begin(), reply.CompetitiveArray.end());
}
