#pragma once

#include "Classes/framework/IModule.h"
#include "cscommon/battle/BattleLogic.h"

struct SCBattleReportDetailWraper;

/// Owns the rules that every battle scene drives, one battle at a time, and gives them what they
/// need of the player.
class BattleModule : public Module<BattleModule> {
 public:
  BattleModule();

  BattleLogic* getBattleLogic() { return &m_logic; }

  /// An arena challenge: the player's active line-up, with its boosts, against the report's
  /// defenders, with a fresh seed.
  static BattleState makeBattleState(const SCBattleReportDetailWraper& report);

 private:
  BattleLogic m_logic;
};
