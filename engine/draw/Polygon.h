#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {

/// A filled polygon, convex or not, whose edges do not cross.
class Polygon : public Node {
 public:
  static Polygon* create(std::vector<Vec2> corners, Color fill = kWhite) {
    return make<Polygon>(std::move(corners), fill);
  }
  static Polygon* createRect(const Rect& box, Color fill = kWhite);

  Polygon(std::vector<Vec2> corners, Color fill) : m_corners(std::move(corners)), m_fill(fill) {}

  void setCorners(std::vector<Vec2> corners) { m_corners = std::move(corners); }

 protected:
  void draw(Renderer& renderer, const Paint& paint) override;

 private:
  std::vector<Vec2> m_corners;
  Color m_fill;
};

}  // namespace engine
