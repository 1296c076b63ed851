#include "Classes/screens/servant/SelectMaterialForUpLevelWidget.h"

#include "Classes/ui/servant/HeroServantWidget.h"
#include "engine/widgets/CheckBox.h"

bool SelectMaterialForUpLevelWidget::init(const LogicServant& servant) {
  m_packIndex = servant.getPackIndex();
  m_layout = Layout::load("cocosui/selectmaterialforuplevelwidget.json");
  addChild(&m_layout.root());
  setSize(m_layout.root().size());
  HeroServantWidget::fill(m_layout, servant);
  setSelectdState(false);
  return true;
}

void SelectMaterialForUpLevelWidget::setSelectdState(bool selected) {
  m_selected = selected;
  m_layout.get<engine::CheckBox>("dyckb_select").setChecked(selected);
}
