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
}

void Sprite::draw(Renderer& renderer, const Paint& paint) {
  const auto [width, height] = size();
  const Rect box{{m_flippedX ? width : 0, m_flippedY ? height : 0},
                 {m_flippedX ? -width : width, m_flippedY ? -height : height}};
  Paint blended = paint;
  blended.blend = m_blend;
  renderer.drawPicture(m_picture, box, blended);
}

}  // namespace engine
