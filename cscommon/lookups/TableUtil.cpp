/*
 * Answers small questions from the settings, stamina window and family tables, with a fixed number
 * as the answer when no row fits.
 */
#include "cscommon/lookups/TableUtil.h"

#include <array>

#include "cscommon/tables/GeneralTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/ShopTables.h"

int TableUtil::getOptionalConfig(int number) {
  const OptionalElement& option = OptionalTable::instance()->getOptionalElement(number);
  return option.valid ? option.VALUE : 0;
}

int TableUtil::getDaliyFetchPhyLeve(int hour) {
  for (const auto& window : DailyPhysicalTable::instance()->getAllDailyPhysicalElement()) {
    // The end hour is excluded: a window from 12 to 14 is open at 13 but no longer at 14.
    if (window.start_time <= hour && hour < window.end_time) return window.dp_id;
  }
  return -1;
}

int TableUtil::getDailyFetchPhyNextLevel(int hour) {
  for (const auto& window : DailyPhysicalTable::instance()->getAllDailyPhysicalElement()) {
    // The first match in table order wins, so this is the nearest window only while the rows are
    // sorted by start time.
    if (hour < window.start_time) return window.dp_id;
  }
  return 1;
}

int TableUtil::getFamilyPropertyAddtional(int familyId, int danLevel) {
  const familyElement& family = familyTable::instance()->getfamilyElement(familyId);
  const std::array bonuses = {family.dan_lv1, family.dan_lv2, family.dan_lv3, family.dan_lv4,
                              family.dan_lv5, family.dan_lv6, family.dan_lv7, family.dan_lv8,
                              family.dan_lv9, family.dan_lv10};
  // Levels count from 1, so level 10 reads index 9.
  if (!family.valid || danLevel < 1 || danLevel > std::ssize(bonuses)) return 0;
  return bonuses[danLevel - 1];
}
