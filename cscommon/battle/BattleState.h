#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "cscommon/battle/BattleSeats.h"
#include "cscommon/protocol/Records.h"

/// Everything that describes a battle before it starts.
struct BattleState {
  /// Six seats and then four bench places. Places that a shorter list lacks stay empty.
  using Team = std::span<const PBPlayerServantCoreWraper>;

  static BattleState makeBattleState(Team left, Team right, int seed);

  /// A story battle against one of a checkpoint's monster groups (1-3), with a fresh seed.
  static BattleState makePVEState(Team left, int chapter, int checkpoint, int monsterGroup);

  /// For the host's own use; the rules never read it.
  uint32_t kind = 0;
  /// By seat.
  std::array<PBPlayerServantCoreWraper, battle_seats::kCount> field;
  /// The left side's four places, then the right side's.
  std::array<PBPlayerServantCoreWraper, 2 * battle_seats::kBenchPerSide> bench;
  uint32_t seed = 0;

  /// These three are -1 outside story battles.
  int chapter = -1;
  int checkpoint = -1;
  int monsterGroup = -1;
};

/// How a battle ended, with the story ids of its `BattleState`.
struct BattleFinishData {
  /// Whether the left side won.
  bool win = false;
  int chapter = -1;
  int checkpoint = -1;
  int monsterGroup = -1;
};
