#pragma once

#include "Classes/screens/tilemap/BuffDisplay.h"

/// Which feature opened a tile map. Every battle started there carries it as its kind.
enum class UseRuneType {
  RandomTower = 16,
  /// A random tower's next level, reached through a teleport.
  RandomTowerNextLevel = 17,
  TrialTower = 26,
  DanChallenge = 39,
};
