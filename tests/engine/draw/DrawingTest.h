#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/Surface.h"
#include "engine/draw/Renderer.h"
#include "tests/engine/TestStage.h"

namespace engine {

inline void PrintTo(Color color, std::ostream* out) {
  *out << +color.r << ' ' << +color.g << ' ' << +color.b << ' ' << +color.a;
}

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

MATCHER_P(IsAbout, color, "") {
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 4;
}

/// A test stage with an off-screen surface, opened once something is drawn.
class DrawingTest : public testing::Test, protected TestStage {
 protected:
  /// A picture of equal squares, given row by row.
  void writeSquares(const std::string& name, int side,
                    const std::vector<std::vector<Color>>& rows) const {
    Image image(side * static_cast<int>(rows[0].size()), side * static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) image.at(x, y) = rows[y / side][x / side];
    }
    ASSERT_TRUE(image.savePng(pathOf(name)));
  }

  /// Puts the node on the stage, with its lower left corner at `corner`.
  template <class T>
  T* show(T* node, Vec2 corner = {}) {
    node->setAnchor({});
    node->setPosition(corner);
    return add(node);
  }

  /// Draws the stage, or what `paint` draws, and keeps the frame.
  void render(const std::function<void()>& paint = nullptr) {
    if (!surface) surface.emplace(Surface::Options{.offscreen = true});
    renderer.beginFrame(surface->width(), surface->height());
    paint ? paint() : director().draw(renderer);
    renderer.endFrame();
    frame = renderer.readPixels();
  }

  /// From the frame's lower left corner.
  Color pixel(int x, int y) const { return frame.at(x, frame.height() - 1 - y); }
  auto count(Color color) const { return std::ranges::count(frame.pixels(), color); }

  std::optional<Surface> surface;
  Renderer renderer;
  Image frame;
};

}  // namespace engine
