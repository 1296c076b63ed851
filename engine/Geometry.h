#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A point or an offset in points, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  float length() const { return std::hypot(x, y); }

  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
  float width = 0;
  float height = 0;

  /// The point at these fractions of the width and the height.
  constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
  constexpr Vec2 center() const { return at({0.5f, 0.5f}); }

  friend constexpr bool operator==(Size, Size) = default;
};

/// `wanted`, with `fallback`'s width or height where it has none.
constexpr Size orElse(Size wanted, Size fallback) {
  return {wanted.width > 0 ? wanted.width : fallback.width,
          wanted.height > 0 ? wanted.height : fallback.height};
}

struct Rect {
  Vec2 origin;
  Size size;

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }

  constexpr bool contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
           other.bottom() <= top();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  /// Scales, then turns clockwise by `degrees`, then moves to `position`.
  static Transform placing(Vec2 position, Vec2 scale, float degrees);

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The smallest upright rectangle around the mapped one.
  Rect apply(const Rect& rect) const;
  /// A transform that collapses the plane has no inverse; its "inverse" maps onto nothing (NaN).
  Transform inverse() const;

  /// First `inner`, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }
};

/// Red, green, blue and opacity, not premultiplied.
struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  /// With red, green and blue scaled by the opacity, as they are blended.
  constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }

  /// One colour tinted by another.
  friend constexpr Color operator*(Color x, Color y) {
    constexpr auto tint = [](int p, int q) { return static_cast<uint8_t>(p * q / 255); };
    return {tint(x.r, y.r), tint(x.g, y.g), tint(x.b, y.b), tint(x.a, y.a)};
  }
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// The stage in points, whatever the size of the window.
inline constexpr Size kStageSize{1024, 614};
inline constexpr Vec2 kStageCenter = kStageSize.center();

using Triangle = std::array<Vec2, 3>;

/// Triangles that cover a polygon whose edges do not cross, convex or not, each point inside it
/// once. The corners may run either way round; triangles without area are left out.
std::vector<Triangle> triangulate(std::span<const Vec2> corners);

}  // namespace engine
