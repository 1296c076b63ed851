/*
 * Reduces a servant's stats to one number and sums those numbers over a team.
 */
#include "cscommon/lookups/FightTableUtil.h"

#include "cscommon/base/Arithmetic.h"

int FightTableUtil::getFightPower(const PBPlayerServantCoreWraper& servant) {
  if (servant.IdType == -1) return 0;
  // The factor 0.25 makes the whole sum floating point, so the fraction survives until the end:
  // Life 10 and AP 5 alone make 7.5 before the conversion.
  return truncated(0.25 * servant.Life + servant.AP + servant.PD + servant.MP + servant.MD +
                   servant.Crit + servant.Dodge);
}

int FightTableUtil::getFightPower(std::span<const PBPlayerServantCoreWraper> team) {
  int power = 0;
  for (const auto& servant : team) power = wrappingSum(power, getFightPower(servant));
  return power;
}
