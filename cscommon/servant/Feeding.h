#pragma once

#include <cstdint>
#include <vector>

#include "cscommon/protocol/Records.h"

// What feeding servants to one another gives: the experience in each material, the levels that a
// pool of experience climbs, and the items that those levels take.

/// The experience a material brings: all that it earned up to its level, its bar, and its type's
/// own worth. An empty place brings nothing.
int64_t feedExperience(const PBPlayerServantCoreWraper& material);

struct LevelWalk {
  int level = 0;
  /// What is left over on the reached level's bar.
  int64_t pool = 0;
};

/// Climbs from `level` while the level is at most `highest` and the pool covers the next level,
/// each level costing `ServantUtil::getLevelUpExp`.
LevelWalk walkLevels(int heroId, int level, int64_t pool, int highest);

struct NeededItem {
  int id = -1;
  int count = 0;
};

/// The items that take a servant of the job from `fromLevel` to `toLevel`, by item, in the
/// table's order.
std::vector<NeededItem> feedItems(int job, int fromLevel, int toLevel);
