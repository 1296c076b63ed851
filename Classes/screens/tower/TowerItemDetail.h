#pragma once

#include <string_view>

#include "Classes/ui/kit/LayoutPanel.h"

/// What the rows of both tower lists share: the tower's picture, name and lock, its resets, and the
/// enter and reset buttons, which carry the tower's index.
class TowerItemDetail : public LayoutPanel {
 public:
  engine::ImageView& getTowerBg() const { return m_layout.image("dyimg_bg"); }
  engine::ImageView& getTowerName() const { return m_layout.image("dyimg_trial_name"); }
  engine::Widget& getLock() const { return m_layout.get("dyimg_lock"); }
  engine::Widget& getResetBtn() const { return m_layout.get("dybtn_rst"); }
  engine::Widget& getEnterBtn() const { return m_layout.get("dybtn_in"); }
  int getTowerIndex() const { return m_index; }

  void setIsCanEnter(bool canEnter) { m_layout.setVisible("dypan_parent", canEnter); }
  void setResetTimes(int times) { m_layout.setText("dylab_rsttime", times); }

 protected:
  /// Loads the row, unlocked, with both buttons naming the tower.
  void loadRow(std::string_view file, int index, int resetsLeft);

 private:
  int m_index = 0;
};
