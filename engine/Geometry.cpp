#include "engine/Geometry.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace engine {

Transform Transform::placing(Vec2 position, Vec2 scale, float degrees) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const float radians = -degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
  const Vec2 center = apply(rect.center());
  const Size size{std::abs(a) * rect.size.width + std::abs(c) * rect.size.height,
                  std::abs(b) * rect.size.width + std::abs(d) * rect.size.height};
  return {center - size.center(), size};
}

Transform Transform::inverse() const {
  const float determinant = a * d - b * c;
  const float k = determinant != 0 ? 1 / determinant : std::numeric_limits<float>::quiet_NaN();
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Twice the area, positive when the corners run anticlockwise.
float signedArea(std::span<const Vec2> corners) {
  float sum = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    sum += cross(corners[i], corners[(i + 1) % corners.size()]);
  }
  return sum;
}

/// Inside or on the edge of an anticlockwise triangle.
bool touches(const Triangle& triangle, Vec2 point) {
  for (size_t i = 0; i < 3; ++i) {
    if (cross(triangle[(i + 1) % 3] - triangle[i], point - triangle[i]) < 0) return false;
  }
  return true;
}

/// Clips ears off an anticlockwise polygon. An ear holds no other corner, except a corner that
/// lies on one of its own, as where a polygon touches itself.
class EarClipper {
 public:
  explicit EarClipper(std::vector<Vec2> corners) : m_corners(std::move(corners)) {}

  std::vector<Triangle> run() {
    while (m_corners.size() > 3) {
      if (!clipAnEar(true) && !clipAnEar(false)) break;
    }
    if (m_corners.size() == 3) emit({m_corners[0], m_corners[1], m_corners[2]});
    return std::move(m_triangles);
  }

 private:
  /// Without `strict`, a convex corner will do, so that edges that cross still end the loop.
  bool clipAnEar(bool strict) {
    const size_t count = m_corners.size();
    for (size_t i = 0; i < count; ++i) {
      const Triangle ear{m_corners[(i + count - 1) % count], m_corners[i],
                         m_corners[(i + 1) % count]};
      const float turn = cross(ear[1] - ear[0], ear[2] - ear[1]);
      if (turn < 0 || (strict && turn > 0 && holdsAnotherCorner(ear))) continue;
      emit(ear);
      m_corners.erase(m_corners.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
    return false;
  }

  bool holdsAnotherCorner(const Triangle& ear) const {
    return std::ranges::any_of(m_corners, [&ear](Vec2 corner) {
      return std::ranges::find(ear, corner) == ear.end() && touches(ear, corner);
    });
  }

  void emit(const Triangle& triangle) {
    if (cross(triangle[1] - triangle[0], triangle[2] - triangle[1]) > 0) {
      m_triangles.push_back(triangle);
    }
  }

  std::vector<Vec2> m_corners;
  std::vector<Triangle> m_triangles;
};

}  // namespace

std::vector<Triangle> triangulate(std::span<const Vec2> corners) {
  std::vector<Vec2> anticlockwise(corners.begin(), corners.end());
  if (signedArea(corners) < 0) std::ranges::reverse(anticlockwise);
  return EarClipper(std::move(anticlockwise)).run();
}

}  // namespace engine
