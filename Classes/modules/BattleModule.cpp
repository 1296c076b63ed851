/*
 * Supplies the battle rules with the player's skills and line-up.
 */
#include "Classes/modules/BattleModule.h"

#include "Classes/player/LogicPlayer.h"
#include "cscommon/base/SysRandom.h"
#include "cscommon/protocol/Replies.h"

// The rules get a function, not a value, so each call asks the player anew.
BattleModule::BattleModule()
    : m_logic([](int job) { return LogicPlayer::instance()->getCorpSkillAtHero(job); }) {}

BattleState BattleModule::makeBattleState(const SCBattleReportDetailWraper& report) {
  return BattleState::makeBattleState(LogicPlayer::instance()->getActiveBattleArray(),
                                      report.DefServant, SysRandom::randValue());
}
