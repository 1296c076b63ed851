#pragma once

#include "cscommon/battle/BattleState.h"
#include "cscommon/protocol/Replies.h"

/// The set-up of an arena fight from its report: the challenger's line-up, which the report does
/// not carry as the client fields it, against the defender's servants of the report.
BattleState makeBattleState(BattleState::Team attackers, const SCBattleReportDetailWraper& report,
                            int seed);
