/*
 * Works out the prices, waiting times, maps and rising conditions of the Dan levels from table
 * rows and the figures passed in. It keeps no state, and the rows it returns by pointer belong to
 * the table.
 */
#include "cscommon/lookups/DanRules.h"

#include <algorithm>

#include "cscommon/base/Calendar.h"
#include "cscommon/protocol/Progress.h"

namespace DanRules {

int challengePrice(const DanElement& dan, int boughtToday) {
  // With PRICE1 10, PRICE2 5 and PRICE3 30, the third challenge costs 20, and from the fifth on
  // the price stays at 30.
  return std::min(dan.PRICE3, dan.PRICE1 + boughtToday * dan.PRICE2);
}

int cooldownLeft(const DanElement& dan, int lastChallenge, int now) {
  return dan.TIME + lastChallenge - now;
}

int shownLevel(int synced) { return std::clamp(synced, 1, kTopLevel); }

// Rounds up: 60 seconds cost 1, 61 cost 2. Meant for a positive rest.
int cooldownPrice(int left) { return (left + kSecondsPerMinute - 1) / kSecondsPerMinute; }

std::vector<const RamdonbattleElement*> levelMaps(int danLevel) {
  std::vector<const RamdonbattleElement*> maps;
  if (danLevel < 1) return maps;
  const auto& rows = RamdonbattleTable::instance()->getAllRamdonbattleElement();
  // Level 2 starts at row 6. The check above keeps a level below 1 from wrapping around in the
  // unsigned type.
  const size_t first = static_cast<size_t>(danLevel - 1) * kMapsPerLevel;
  for (size_t i = first; i < first + kMapsPerLevel && i < rows.size(); ++i)
    maps.push_back(&rows[i]);
  return maps;
}

const RamdonbattleElement* rewardRow(const DanElement& dan) {
  const RamdonbattleElement* found = nullptr;
  for (const RamdonbattleElement& row :
       RamdonbattleTable::instance()->getAllRamdonbattleElement()) {
    // No early exit, because the last match counts; null when none matches.
    if (row.MAP == dan.DEKARON1) found = &row;
  }
  return found;
}

Conditions upgradeConditions(const DanElement& dan, const Standing& standing) {
  // Otherwise the figures of a missing row would be compared as if they were real conditions.
  if (!dan.valid) return {};
  return {.level = standing.level >= dan.LEVEL,
          .prestige = standing.prestige >= dan.PRESTIGE,
          .passed = standing.passed,
          .diamonds = standing.diamonds >= dan.GOLD};
}

bool passCheckpointPassed(const DanElement& dan, std::string_view taskState) {
  const CheckpointElement& pass = CheckpointTable::instance()->getCheckpointElement(dan.PASS);
  return pass.valid && Progress::isPassed(taskState, pass.CHAPTER, pass.POINT, 1);
}

}  // namespace DanRules
