/*
 * Gathers a group's numbered columns into lists in column order. The ten FORMATION values go
 * through ServantUtil to become records, while the four SIGN values are returned as they stand,
 * with no filtering.
 */
#include "cscommon/lookups/MonsterGroupTableUtil.h"

#include "cscommon/servant/ServantUtil.h"

std::vector<PBPlayerServantCoreWraper> MonsterGroupTableUtil::getMonsterServants(
    const MonsterGroupElement& row) {
  return ServantUtil::getMonsterServants(
      {row.FORMATION1, row.FORMATION2, row.FORMATION3, row.FORMATION4, row.FORMATION5,
       row.FORMATION6, row.FORMATION7, row.FORMATION8, row.FORMATION9, row.FORMATION10});
}

std::vector<int> MonsterGroupTableUtil::getMonsterRunes(const MonsterGroupElement& row) {
  return {row.SIGN1, row.SIGN2, row.SIGN3, row.SIGN4};
}
