/*
 * Mirrors the row's tick box in m_selected, from which the selection is read.
 */
#include "Classes/screens/corps/ApplyItemUI.h"

bool ApplyItemUI::init(const std::string& layout) {
  loadLayout(layout);
  return true;
}

void ApplyItemUI::addBackImageTouch() {
  m_tick.bind(m_layout.get<engine::CheckBox>("dyckb_checkbox"), m_layout.get("dyimg_back"),
              [this](bool ticked) { m_selected = ticked; });
}

void ApplyItemUI::addHead(const std::string& picture) {
  if (!picture.empty()) m_layout.setImage("Image_34", picture);
}

// Sets the flag directly, so it is right whether or not setTicked runs the bound callback.
void ApplyItemUI::setSelectState(bool selected) {
  m_selected = selected;
  m_tick.setTicked(selected);
}
