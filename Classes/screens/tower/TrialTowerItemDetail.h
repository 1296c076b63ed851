#pragma once

#include <string_view>

#include "Classes/screens/tower/TowerItemDetail.h"
#include "cscommon/tables/WorldTables.h"

/// One trial tower's row: its picture and name, its monsters, and, while it can be entered, its
/// resets, days and level with the two buttons. The buttons carry the tower's index, or -1 on a day
/// that the tower is closed.
class TrialTowerItemDetail : public TowerItemDetail {
 public:
  static TrialTowerItemDetail* create(const TowerDisplayElement& row, int index) {
    return engine::create<TrialTowerItemDetail>(row, index);
  }
  bool init(const TowerDisplayElement& row, int index);

  void setIsOpen(bool open);
  void setOpenDate(std::string_view text);
  void setPriceType(std::string_view text);
};
