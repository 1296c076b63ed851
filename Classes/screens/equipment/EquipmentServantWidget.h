#pragma once

#include "Classes/player/LogicServant.h"
#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/widgets/PagedGrid.h"

/// A servant's head in the lists of the forge and the strengthening screens, framed by the class
/// of its grade, with the line-up's mark.
class EquipmentServantWidget : public engine::Panel {
 public:
  static constexpr std::string_view kLayoutFile = "cocosui/equip_servant.json";

  static EquipmentServantWidget* create(const LogicServant& servant) {
    return engine::create<EquipmentServantWidget>(servant);
  }
  bool init(const LogicServant& servant);

  engine::ImageView& fetchServantIcon() const { return m_layout.image("dyimg_headshwo"); }
  void setSelectedState(bool selected) const { m_layout.setVisible("dyimg_selecet", selected); }
  void setInBattle(bool inBattle) const { m_layout.setVisible("dyimg_tip", inBattle); }
  int getServantPackIndex() const { return m_packIndex; }

  PagedGrid::Cell asCell() { return {this, &fetchServantIcon(), nullptr}; }

 private:
  Layout m_layout;
  int m_packIndex = -1;
};
