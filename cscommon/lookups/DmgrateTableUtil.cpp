/*
 * Fills the whole matrix with 100 percent, then replaces the rows that the table supplies, so a
 * colour without a row deals normal damage.
 */
#include "cscommon/lookups/DmgrateTableUtil.h"

#include "cscommon/tables/SkillTables.h"

bool DmgrateTableUtil::initialize() {
  for (auto& rates : m_rates) rates.fill(kNormalRate);
  for (const DmgrateElement& row : DmgrateTable::instance()->getAllDmgrateElement()) {
    if (!isColour(row.dmg_id)) continue;
    m_rates[row.dmg_id] = {kNormalRate, row.right_r, row.right_b, row.right_y};
  }
  return true;
}
