/*
 * Writes a science's name, level, description and icon into its row, and works out how full the
 * experience bar is.
 */
#include "Classes/screens/corps/ScienceItemUI.h"

#include "Classes/ui/kit/Texts.h"

bool ScienceItemUI::init(const std::string& layout) {
  loadLayout(layout);
  setNormalState();
  return true;
}

void ScienceItemUI::addNameLabel(const std::string& key) {
  // Keeps the translated text, not the key, for getNameStr.
  m_name = uiText(key);
  m_layout.setText("dylab_name", m_name);
}

void ScienceItemUI::addLevelLabel(int level) { m_layout.setText("dylab_level", level); }

void ScienceItemUI::addDesLabel(const std::string& key) {
  m_layout.setText("dylab_des", uiText(key));
}

void ScienceItemUI::addCorpIcon(const std::string& picture) {
  m_icon = picture;
  m_layout.setImage("dyimg_skillicon", picture);
}

int ScienceItemUI::getPercent() const {
  if (m_totalExp <= 0) return 0;
  // The cast to float comes before the multiplication and decides the cut: 29 of 100 gives 29,
  // where double throughout would give 28.
  const auto share = static_cast<float>(m_currentExp / static_cast<double>(m_totalExp));
  return static_cast<int>(share * 100);
}
