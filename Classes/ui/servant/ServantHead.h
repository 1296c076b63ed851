#pragma once

#include "Classes/player/LogicServant.h"
#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/widgets/PagedGrid.h"

/// What the head widgets on "cocosui/HeroServant.json" share: one owned servant's head, name, level
/// and gem as they were at creation, with the captain's and the line-up's marks and a selection
/// frame.
class ServantHead : public engine::Panel {
 public:
  static constexpr std::string_view kLayoutFile = "cocosui/HeroServant.json";

  const Layout& layout() const { return m_layout; }
  PagedGrid::Cell asCell() { return {this, &headImage(), &selectionFrame()}; }

  void setInBattle(bool inBattle);
  bool getBattleState() const { return m_inBattle; }
  void setSelectedState(bool selected) { selectionFrame().setVisible(selected); }

 protected:
  /// Takes the layout as its child and shows all but the frame.
  void build(Layout layout, const LogicServant& servant);

  engine::ImageView& headImage() const { return m_layout.image("dyimg_headshow"); }
  engine::ImageView& selectionFrame() const { return m_layout.image("dyimg_selecet"); }

  Layout m_layout;
  int m_packIndex = -1;

 private:
  bool m_inBattle = false;
};
