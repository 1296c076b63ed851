#pragma once

#include <string_view>

#include "Classes/screens/tower/TowerItemDetail.h"
#include "cscommon/tables/WorldTables.h"

/// One random tower's row: its picture and name, its opponents with the skills they lend, and,
/// while it can be entered, its level and resets with the two buttons, which carry the tower's
/// index.
class RandomTowerItemDetail : public TowerItemDetail {
 public:
  static RandomTowerItemDetail* create(const EventDisplayElement& row, int index) {
    return engine::create<RandomTowerItemDetail>(row, index);
  }
  bool init(const EventDisplayElement& row, int index);

  void setValueGrade(std::string_view text);
};
