/*
 * Keeps a quad form in step with the node's size and two mirror flags, so that drawing only hands
 * over finished state.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/Renderer.h"

namespace engine {

Sprite::Sprite(Picture picture) {
  setAnchor({0.5f, 0.5f});
  setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture) {
  m_picture = std::move(picture);
  setSize(m_picture.size());
  refit();
}

void Sprite::refit() {
  const auto [width, height] = size();
  // Mirrored, a width of 40 starts at 40 and runs -40.
  m_form.reset({{m_flippedX ? width : 0, m_flippedY ? height : 0},
                {m_flippedX ? -width : width, m_flippedY ? -height : height}});
}

void Sprite::draw(Renderer& renderer, const Paint& paint) {
  renderer.drawPicture(m_picture, paint, m_blend, m_form);
}

}  // namespace engine
