#include "Classes/screens/servant/LingZhouWidget.h"

#include "Classes/screens/servant/SpellRules.h"

bool LingZhouWidget::init() {
  m_layout = Layout::load("cocosui/lingzhou04.json");
  addChild(&m_layout.root());
  setSize(m_layout.root().size());
  return true;
}

void LingZhouWidget::setShuXing(int attribute, int value) const {
  const std::string text = SpellRules::effectText(attribute, value);
  if (!text.empty()) m_layout.setText("dylab_lz_eff", text);
}

void LingZhouWidget::setType(int type) const {
  if (type == kPotential) m_layout.setImage("dyimg_lz_type", "cocosui/lz_qian.png");
  if (type == kSkill) m_layout.setImage("dyimg_lz_type", "cocosui/lz_ji.png");
}
