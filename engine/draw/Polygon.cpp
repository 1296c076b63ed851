/*
 * Draws a filled polygon by handing its corners and its fill, tinted by the paint, to the
 * renderer's triangle fill.
 */
#include "engine/draw/Polygon.h"

#include "engine/draw/Renderer.h"

namespace engine {

Polygon* Polygon::createRect(const Rect& box, Color fill) {
  return create(
      {box.origin, {box.right(), box.bottom()}, {box.right(), box.top()}, {box.left(), box.top()}},
      fill);
}

void Polygon::draw(Renderer& renderer, const Paint& paint) {
  renderer.fillPolygon(m_corners, paint.tinted(m_fill));
}

}  // namespace engine
