/*
 * Draws a button in two steps: `drawWithChildren` shrinks and perhaps darkens everything while it
 * is pressed, then `draw` picks the picture and puts the title over it.
 */
#include "engine/widgets/Button.h"

#include <algorithm>

#include "engine/draw/Paint.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr Color kPressedTint{205, 205, 205};
constexpr Color kDimTitleTint{190, 190, 190};
/// A longer title shrinks to this share of the button's width.
constexpr float kTitleShare = 0.88f;

// Keeps `point` in place: for 100 and a scale of 0.95, 5 + 0.95 * 100 is 100 again.
Transform scalingAbout(Vec2 point, float scale) {
  return Transform::placing(point * (1 - scale), {scale, scale}, 0);
}

}  // namespace

Button* Button::create(std::string_view file) {
  Button* button = make<Button>();
  button->load(file);
  return button;
}

void Button::drawWithChildren(Renderer& renderer, const Paint& paint) {
  Paint look = paint;
  if (isPressed()) {
    look.transform = paint.transform * scalingAbout(bounds().center(), kPressedScale);
    if (!m_pressedPicture) look.color = paint.color * kPressedTint;
  }
  ImageView::drawWithChildren(renderer, look);
}

void Button::draw(Renderer& renderer, const Paint& paint) {
  if (isPressed() && isBright() && m_pressedPicture) {
    drawInBox(renderer, m_pressedPicture, paint);
  } else {
    ImageView::draw(renderer, paint);
  }
  // Skipping an empty title also spares `drawTitle` a division by zero width.
  if (!text().empty()) drawTitle(renderer, paint);
}

void Button::drawTitle(Renderer& renderer, Paint paint) const {
  const Vec2 center = bounds().center();
  // A button 200 wide allows 176, so a title of 220 is scaled by 0.8.
  const float shrink = std::min(1.0f, size().width * kTitleShare / m_title.size().width);
  paint.transform = paint.transform * scalingAbout(center, shrink);
  paint.color = paint.color * m_textColor * (isBright() ? kWhite : kDimTitleTint);
  m_title.draw(renderer, center - m_title.size().center(), paint);
}

}  // namespace engine
