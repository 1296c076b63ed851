#pragma once

#include <vector>

#include "cscommon/lookups/Lookup.h"
#include "cscommon/protocol/Records.h"
#include "cscommon/tables/WorldTables.h"

/// Turns a monster group into the enemy side of a battle.
class MonsterGroupTableUtil : public Lookup<MonsterGroupTableUtil> {
 public:
  /// Always ten fresh records, six seats and four bench places; empty ones where nobody stands.
  static std::vector<PBPlayerServantCoreWraper> getMonsterServants(const MonsterGroupElement& row);
  static std::vector<int> getMonsterRunes(const MonsterGroupElement& row);
};
