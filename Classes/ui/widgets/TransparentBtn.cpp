/*
 * Builds a button from its pictures and, once `setSelectedPic` is called, keeps a captioned mark
 * over it that is shown or hidden as a whole.
 */
#include "Classes/ui/widgets/TransparentBtn.h"

#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr Vec2 kCaptionOffset{0, 10};

}  // namespace

TransparentBtn* TransparentBtn::create(std::string_view normal, std::string_view selected,
                                       std::string_view disabled, std::function<void()> handler) {
  auto* button = make<TransparentBtn>();
  button->load(normal);
  button->setPressedPicture(Picture::load(selected));
  button->setDimPicture(Picture::load(disabled));
  if (handler) button->onTap(std::move(handler));
  return button;
}

void TransparentBtn::setSelectedPic(std::string_view picture, std::string_view text) {
  Label* caption = Label::create(text, {.font = "fonts/stxihei.ttf", .size = 20});
  caption->setPosition(kCaptionOffset);
  // Takes the old mark away, so that a second call does not leave two.
  if (m_mark) m_mark->removeFromParent();
  m_mark = ImageView::create(picture);
  m_mark->addChild(caption);
  addChild(m_mark);
  // A new mark starts hidden even if the old one was showing.
  showMark(false);
}

// Does nothing until there is a mark.
void TransparentBtn::showMark(bool show) {
  if (m_mark) m_mark->setVisible(show);
}
