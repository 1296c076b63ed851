/*
 * Draws a panel from back to front: the fill, the picture, then the children, which a subclass can
 * replace through drawContent() without touching the rest.
 */
#include "engine/widgets/Panel.h"

#include "engine/draw/Renderer.h"
#include "engine/widgets/Skin.h"

namespace engine {

Panel* Panel::create(Size size) {
  Panel* panel = make<Panel>();
  panel->setSize(size);
  return panel;
}

void Panel::setBackground(Picture picture, Insets slice) {
  m_background = std::move(picture);
  m_slice = slice;
}

void Panel::drawWithChildren(Renderer& renderer, const Paint& paint) {
  if (m_fill.a != 0) {
    Paint filling = paint;
    filling.color = paint.color * m_fill;
    renderer.fillRect(bounds(), filling);
  }
  drawSkin(renderer, m_background, m_slice, bounds(), paint);
  if (m_clips) renderer.pushClip(bounds(), paint.transform);
  drawContent(renderer, paint);
  // m_clips is read a second time here, so drawing the content must not change it, or push and pop
  // lose their pairing.
  if (m_clips) renderer.popClip();
}

void Panel::drawContent(Renderer& renderer, const Paint& paint) {
  Widget::drawWithChildren(renderer, paint);
}

}  // namespace engine
