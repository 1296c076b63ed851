#include "cscommon/lookups/DmgrateTableUtil.h"

#include "cscommon/tables/SkillTables.h"

namespace {
constexpr int kNormalRate = 100;
}

bool DmgrateTableUtil::initialize() {
  for (auto& rates : m_rates) rates.fill(kNormalRate);
  for (const DmgrateElement& row : DmgrateTable::instance()->getAllDmgrateElement()) {
    if (!isColour(row.dmg_id)) continue;
    m_rates[row.dmg_id] = {kNormalRate, row.right_r, row.right_b, row.right_y};
  }
  return true;
}

int DmgrateTableUtil::getRate(int attackerColour, int targetColour) const {
  if (!isColour(attackerColour) || !isColour(targetColour)) return kNormalRate;
  return m_rates[attackerColour][targetColour];
}
