#pragma once

#include <span>
#include <vector>

#include "cscommon/lookups/Lookup.h"
#include "cscommon/protocol/Records.h"

/// What a team's fight power depends on. Its runes and the player's level play no part.
struct FightPowerParam {
  std::vector<PBPlayerServantCoreWraper> servants;
};

/// Fight power: one number for how strong a servant or a team is.
class FightTableUtil : public Lookup<FightTableUtil> {
 public:
  /// A quarter of its life and the sum of its other stats; 0 for an empty place.
  static int getFightPower(const PBPlayerServantCoreWraper& servant);
  static int getFightPower(std::span<const PBPlayerServantCoreWraper> team);
  static int getFightPower(const FightPowerParam& team) { return getFightPower(team.servants); }
};
