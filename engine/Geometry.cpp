#include "engine/Geometry.h"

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

}  // namespace engine
