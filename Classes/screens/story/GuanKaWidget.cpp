/*
 * Builds a chapter's marker by loading a plate layout, hanging it under the button, and switching
 * between two star images, of which exactly one is visible after each state change.
 */
#include "Classes/screens/story/GuanKaWidget.h"

namespace {

constexpr engine::Vec2 kPlatePosition{-50, -100};

}  // namespace

bool GuanKaWidget::init(int chapter) {
  setName("chapter_" + std::to_string(chapter));
  m_plate = Layout::load("cocosui/jiaowai_4.json");
  m_plate.root().setPosition(kPlatePosition);
  m_plate.root().setSize(m_plate.get("dyimg_bg").size());
  addChild(&m_plate.root());
  setState(GuanKaType::SomeStars);
  return true;
}

void GuanKaWidget::setState(GuanKaType state) {
  m_plate.setVisible("dyimg_little_star", state == GuanKaType::SomeStars);
  m_plate.setVisible("dyimg_full_star", state == GuanKaType::AllStars);
}
