#pragma once

#include <optional>

#include "cscommon/tables/WorldTables.h"

/// How far a task has to go, the same for the task list and the game server.
namespace TaskRules {

/// The task's second reward is a servant of the type that its amount names.
inline constexpr int kServantReward = 1000005;

/// The kinds of goal that the game server counts.
enum Goal : int { Checkpoint = 1, DanChallenge = 2, TrialTower = 3 };

/// The count that finishes the task; none for a kind of goal that shows no progress.
std::optional<int> targetOf(const TaskElement& task);

}  // namespace TaskRules
