/*
 * Indexes the table by the pair of EQUIPMENTID and ForgeLv, so that a lookup need not scan the
 * rows.
 */
#include "cscommon/lookups/EquiptrainTableUtil.h"

#include "cscommon/tables/ItemTables.h"

bool EquiptrainTableUtil::initialize() {
  m_numbers.clear();
  for (const EquiptrainElement& row : EquiptrainTable::instance()->getAllEquiptrainElement()) {
    // Of two rows with the same pair, the later counts.
    m_numbers[{row.EQUIPMENTID, row.ForgeLv}] = row.Number;
  }
  return true;
}

int EquiptrainTableUtil::getEquipmentID(int equipment, int grade) const {
  const auto found = m_numbers.find({equipment, grade});
  return found == m_numbers.end() ? -1 : found->second;
}
