#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/Content.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Surface.h"
#include "engine/draw/Renderer.h"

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

/// An empty stage, a content folder of the test's own in front of the sample's, and an off-screen
/// surface once something is drawn.
class DrawingTest : public testing::Test {
 protected:
  DrawingTest() {
    EXPECT_NE(mkdtemp(m_folder.data()), nullptr);
    Files::setContentRoots({m_folder, "content"});
    Content::clearReports();
  }

  ~DrawingTest() override {
    Director::instance()->reset();
    // Twice: one cache may hold what is in another.
    Content::purgeCaches();
    Content::purgeCaches();
    Content::clearReports();
    Files::setContentRoots({"."});
    std::filesystem::remove_all(m_folder);
  }

  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream(m_folder + "/" + name, std::ios::binary) << bytes;
  }

  /// A picture of equal squares, given row by row.
  void writeSquares(const std::string& name, int side,
                    const std::vector<std::vector<Color>>& rows) const {
    Image image(side * static_cast<int>(rows[0].size()), side * static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) image.at(x, y) = rows[y / side][x / side];
    }
    ASSERT_TRUE(image.savePng(m_folder + "/" + name));
  }

  /// Puts the node on the stage, with its lower left corner at `corner`.
  template <class T>
  T* show(T* node, Vec2 corner = {}) {
    node->setAnchor({});
    node->setPosition(corner);
    Director::instance()->stage().addChild(node);
    return node;
  }

  void step(float seconds) { Director::instance()->step(seconds); }

  /// Draws the stage, or what `paint` draws, and keeps the frame.
  void render(const std::function<void()>& paint = nullptr) {
    if (!surface) surface.emplace(Surface::Options{.offscreen = true});
    renderer.beginFrame(surface->width(), surface->height());
    paint ? paint() : Director::instance()->draw(renderer);
    renderer.endFrame();
    frame = renderer.readPixels();
  }

  /// From the frame's lower left corner.
  Color pixel(int x, int y) const { return frame.at(x, frame.height() - 1 - y); }
  auto count(Color color) const { return std::ranges::count(frame.pixels(), color); }

  std::optional<Surface> surface;
  Renderer renderer;
  Image frame;

 private:
  std::string m_folder = testing::TempDir() + "sixfold-drawing-XXXXXX";
};

}  // namespace engine
