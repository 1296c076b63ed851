/*
 * Fills the node's bounds with one tinted colour, unless that is fully transparent.
 */
#include "engine/draw/ColorLayer.h"

#include "engine/draw/Renderer.h"

namespace engine {

void ColorLayer::draw(Renderer& renderer, const Paint& paint) {
  if (m_fill.a != 0) renderer.fillRect(bounds(), paint.tinted(m_fill));
}

}  // namespace engine
