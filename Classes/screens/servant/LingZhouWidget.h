#pragma once

#include <string_view>

#include "Classes/ui/kit/Layout.h"
#include "engine/widgets/Panel.h"

/// One command spell in a list: its icon, kind, name, effect and count, and a selection mark.
class LingZhouWidget : public engine::Panel {
 public:
  enum TYPE_LINGZHOU { kPotential = 1, kSkill = 2 };

  static LingZhouWidget* create() { return engine::create<LingZhouWidget>(); }
  bool init();

  void setImage(std::string_view path) const { m_layout.setImage("dyimg_lz_icon", path); }
  void setNameText(std::string_view text) const { m_layout.setText("dylab_lz_name", text); }
  void setId(int id) { m_id = id; }
  int getId() const { return m_id; }
  void setSelected(bool selected) const { m_layout.setVisible("dyimg_select", selected); }
  void setLingZhouNum(int count) const { m_layout.setText("dylab_num", count); }
  /// An unknown attribute leaves the effect as it is.
  void setShuXing(int attribute, int value) const;
  /// An unknown kind leaves the picture as it is.
  void setType(int type) const;
  /// What a tap on the row lands on.
  engine::Widget& fetchServantIcon() const { return m_layout.get("dyimg_bg"); }

 private:
  Layout m_layout;
  int m_id = 0;
};
