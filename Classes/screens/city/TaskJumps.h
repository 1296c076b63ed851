#pragma once

#include <functional>

#include "cscommon/tables/WorldTables.h"

/// Where a task's go button leads, by the task's kind of goal.
namespace TaskJumps {

enum class Target {
  None,
  Checkpoint,
  DanChallenge,
  TrialTower,
  ServantHall,
  SummoningHall,
  Arena,
  SkillForgetting,
  TeamFormation,
  Friends,
  Corps,
};

struct Jump {
  Target target = Target::None;
  /// A checkpoint's chapter (0 for one of the open chapters at random) and section; a tower; a
  /// summoning hall's kind.
  int first = 0;
  int second = 0;
  /// A checkpoint's difficulty, 1 to 3.
  int difficulty = 1;

  bool operator==(const Jump&) const = default;
};

Jump jumpOf(const TaskElement& task);

/// One of the open chapters, for a task that names none. `open(chapter, section)` tells whether
/// that checkpoint may be played; `draw` is a random number from 0 to 2^31 - 1. The draw runs from
/// the first chapter to the last open but one, whose successor comes only when it rounds up.
int randomOpenChapter(const std::function<bool(int chapter, int section)>& open, long draw);

}  // namespace TaskJumps
