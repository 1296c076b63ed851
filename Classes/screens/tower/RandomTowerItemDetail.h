#pragma once

#include <string_view>

#include "Classes/ui/kit/LayoutPanel.h"
#include "cscommon/tables/WorldTables.h"

/// One random tower's row: its picture and name, its opponents with the skills they lend, and,
/// while it can be entered, its level and resets with the two buttons, which carry the tower's
/// index.
class RandomTowerItemDetail : public LayoutPanel {
 public:
  static RandomTowerItemDetail* create(const EventDisplayElement& row, int index) {
    return engine::create<RandomTowerItemDetail>(row, index);
  }
  bool init(const EventDisplayElement& row, int index);

  engine::ImageView& getTowerBg() const { return m_layout.image("dyimg_bg"); }
  engine::ImageView& getTowerName() const { return m_layout.image("dyimg_trial_name"); }
  engine::Widget& getLock() const { return m_layout.get("dyimg_lock"); }
  engine::Widget& getResetBtn() const { return m_layout.get("dybtn_rst"); }
  engine::Widget& getEnterBtn() const { return m_layout.get("dybtn_in"); }
  int getTowerIndex() const { return m_index; }

  void setValueGrade(std::string_view text);
  void setResetTimes(int times);
  void setIsCanEnter(bool canEnter);

 private:
  int m_index = 0;
};
