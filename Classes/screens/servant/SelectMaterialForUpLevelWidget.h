#pragma once

#include "Classes/player/LogicServant.h"
#include "Classes/ui/kit/Layout.h"

/// A servant that may be fed, in the materials' picker, with a check box for being chosen.
class SelectMaterialForUpLevelWidget : public engine::Panel {
 public:
  static SelectMaterialForUpLevelWidget* create(const LogicServant& servant) {
    return engine::create<SelectMaterialForUpLevelWidget>(servant);
  }
  bool init(const LogicServant& servant);

  engine::Widget& getBg() const { return m_layout.get("dyimg_bg"); }
  void setBgTouchEnabled(bool enabled) { getBg().setTouchable(enabled); }
  bool getSelectedState() const { return m_selected; }
  void setSelectdState(bool selected);
  int getPacketIndex() const { return m_packIndex; }

 private:
  Layout m_layout;
  int m_packIndex = -1;
  bool m_selected = false;
};
