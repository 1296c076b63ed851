/*
 * Works out the experience that servants used as material bring, the levels it pays for and the
 * items those levels cost, all from table rows.
 */
#include "cscommon/servant/Feeding.h"

#include <algorithm>

#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ServantTables.h"

int64_t feedExperience(const PBPlayerServantCoreWraper& material) {
  if (material.IdType == -1) return 0;
  const int worth = HeroTable::instance()->getHeroElement(material.IdType).EXP;
  // Widened first, so that the whole sum is made in 64 bits.
  return int64_t{ServantUtil::getSupplyExp(material.IdType, material.Level)} +
         material.CurLevelExp + worth;
}

LevelWalk walkLevels(int heroId, int level, int64_t pool, int highest) {
  // The limit is inclusive, so the walk can end at highest + 1. From level 5 with highest 6, costs
  // of 100 and 120 and a pool of 250, it ends at level 7 with 30 left.
  while (level <= highest && pool >= ServantUtil::getLevelUpExp(heroId, level)) {
    pool -= ServantUtil::getLevelUpExp(heroId, level);
    ++level;
  }
  return {level, pool};
}

std::vector<NeededItem> feedItems(int job, int fromLevel, int toLevel) {
  std::vector<NeededItem> items;
  for (const auto& row : HeroTrainTable::instance()->getAllHeroTrainElement()) {
    // A row prices the step up from its own level, so going from 3 to 5 takes rows 3 and 4.
    if (row.JOB != job || row.LEVEL < fromLevel || row.LEVEL >= toLevel) continue;
    const auto same = std::ranges::find(items, row.ITEMID, &NeededItem::id);
    if (same != items.end()) {
      same->count += row.COUNT;
    } else {
      items.push_back({row.ITEMID, row.COUNT});
    }
  }
  return items;
}
