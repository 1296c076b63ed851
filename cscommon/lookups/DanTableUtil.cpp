/*
 * Answers questions about Dan levels from DanTable at each call and keeps no index. Both the
 * random draw and the search from map to level gather a row's six DEKARON columns through one
 * helper.
 */
#include "cscommon/lookups/DanTableUtil.h"

#include <algorithm>
#include <array>

#include "cscommon/base/SysRandom.h"
#include "cscommon/tables/WorldTables.h"

namespace {

constexpr int kChallengesPerLevel = 6;

std::array<int, kChallengesPerLevel> challengeMaps(const DanElement& dan) {
  return {dan.DEKARON1, dan.DEKARON2, dan.DEKARON3, dan.DEKARON4, dan.DEKARON5, dan.DEKARON6};
}

}  // namespace

int DanTableUtil::getMaxLevel() {
  const auto& levels = DanTable::instance()->getAllDanElement();
  // Reads only the last row, so the rows must ascend by ID.
  return levels.empty() ? 1 : std::max(1, levels.back().ID);
}

int DanTableUtil::getRandomChallengeMap(int danLevel) {
  const DanElement& dan = DanTable::instance()->getDanElement(danLevel);
  if (dan.ID == -1) return -1;
  return challengeMaps(dan)[SysRandom::randValue(0, kChallengesPerLevel)];
}

int DanTableUtil::getDanLevelByMapID(int mapId) {
  int level = 0;
  for (const DanElement& dan : DanTable::instance()->getAllDanElement()) {
    // There is no early exit: a later row that lists the map replaces the level found before.
    if (std::ranges::count(challengeMaps(dan), mapId) > 0) level = dan.ID;
  }
  return level;
}
