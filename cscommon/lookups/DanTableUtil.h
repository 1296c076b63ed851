#pragma once

#include "cscommon/lookups/Lookup.h"

/// The Dan levels and their challenge maps.
class DanTableUtil : public Lookup<DanTableUtil> {
 public:
  /// At least 1.
  static int getMaxLevel();
  /// One of the level's six maps; -1 for an unknown level.
  static int getRandomChallengeMap(int danLevel);
  /// The highest level that lists the map, or 0.
  static int getDanLevelByMapID(int mapId);
};
