/*
 * Ties each stat to the record field it starts from and the state that raises it, and loads a
 * fighter's bases through that table.
 */
#include "cscommon/battle/BattleStats.h"

#include <array>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/battle/HeroState.h"
#include "cscommon/protocol/Records.h"

namespace {

using Record = PBPlayerServantCoreWraper;

struct StatRow {
  BattleStat stat;
  int Record::*base;
  HeroState raisedBy;
};

constexpr StatRow kStats[] = {
    {BattleStat::Life, &Record::Life, HS_ADD_LIFE},
    {BattleStat::AP, &Record::AP, HS_ADD_AP},
    {BattleStat::MP, &Record::MP, HS_ADD_MP},
    {BattleStat::PD, &Record::PD, HS_ADD_PD},
    {BattleStat::MD, &Record::MD, HS_ADD_MD},
    {BattleStat::Crit, &Record::Crit, HS_ADD_CRIT},
    {BattleStat::Dodge, &Record::Dodge, HS_ADD_DODGE},
};

// Stops the build if a row's state and `statRaisedBy` disagree about the stat.
static_assert([] {
  for (const StatRow& row : kStats) {
    if (statRaisedBy(row.raisedBy) != row.stat) return false;
  }
  return true;
}());

}  // namespace

BattleStats::BattleStats(const Record& record) { takeBases(record); }

void BattleStats::takeBases(const Record& record) {
  // Assigning a whole `Value` also zeroes both additions, so nothing that states had added
  // survives.
  for (const StatRow& row : kStats) (*this)[row.stat] = {.base = record.*row.base};
}
