#pragma once

#include <map>
#include <utility>

#include "cscommon/lookups/Lookup.h"

/// Finds the row of a piece of equipment at a forge grade.
class EquiptrainTableUtil : public Lookup<EquiptrainTableUtil> {
 public:
  EquiptrainTableUtil() { initialize(); }
  bool initialize();

  /// The `Number` of the row with that `EQUIPMENTID` and `ForgeLv`, or -1.
  int getEquipmentID(int equipment, int grade) const;

 private:
  std::map<std::pair<int, int>, int> m_numbers;
};
