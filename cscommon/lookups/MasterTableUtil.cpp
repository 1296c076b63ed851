/*
 * Takes the level cap from the table's last row, so the rows must ascend by LV.
 */
#include "cscommon/lookups/MasterTableUtil.h"

#include <algorithm>

#include "cscommon/tables/PlayerTables.h"

int MasterTableUtil::getPlayerMaxLevel() {
  const auto& levels = MasterTable::instance()->getAllMasterElement();
  return levels.empty() ? 1 : std::max(1, levels.back().LV);
}
