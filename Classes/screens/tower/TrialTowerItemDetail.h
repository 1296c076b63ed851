#pragma once

#include <string_view>

#include "Classes/ui/kit/LayoutPanel.h"
#include "cscommon/tables/WorldTables.h"

/// One trial tower's row: its picture and name, its monsters, and, while it can be entered, its
/// resets, days and level with the two buttons. The buttons carry the tower's index, or -1 on a day
/// that the tower is closed.
class TrialTowerItemDetail : public LayoutPanel {
 public:
  static TrialTowerItemDetail* create(const TowerDisplayElement& row, int index) {
    return engine::create<TrialTowerItemDetail>(row, index);
  }
  bool init(const TowerDisplayElement& row, int index);

  engine::ImageView& getTowerBg() const { return m_layout.image("dyimg_bg"); }
  engine::ImageView& getTowerName() const { return m_layout.image("dyimg_trial_name"); }
  engine::Widget& getLock() const { return m_layout.get("dyimg_lock"); }
  engine::Widget& getResetBtn() const { return m_layout.get("dybtn_rst"); }
  engine::Widget& getEnterBtn() const { return m_layout.get("dybtn_in"); }
  int getTowerIndex() const { return m_index; }

  void setIsOpen(bool open);
  void setIsCanEnter(bool canEnter);
  void setOpenDate(std::string_view text);
  void setPriceType(std::string_view text);
  void setResetTimes(int times);

 private:
  int m_index = 0;
};
