/*
 * Fills a servant's head cell, which starts unselected and without the battle mark until the list
 * sets them.
 */
#include "Classes/screens/equipment/EquipmentServantWidget.h"

#include "Classes/ui/servant/ServantLook.h"

namespace {

/// Every widget is a copy of this one.
const Layout& shared() {
  // Loaded on the first call and kept, so later widgets only clone it instead of reading the file
  // again.
  static Layout layout = Layout::load(EquipmentServantWidget::kLayoutFile);
  return layout;
}

}  // namespace

bool EquipmentServantWidget::init(const LogicServant& servant) {
  m_layout = shared().clone();
  m_packIndex = servant.getPackIndex();
  addChild(&m_layout.root());
  setSize(m_layout.root().size());
  setSelectedState(false);
  setInBattle(false);
  fetchServantIcon().load(servant.getHeadShow());
  fetchServantIcon().setTouchable(true);
  fetchServantIcon().setUserData(m_packIndex);
  if (const ServantLook::Rank* rank = ServantLook::tabledRankOfGrade(servant.getTone())) {
    m_layout.setImage("dyimg_kuang", rank->frame);
  }
  return true;
}
