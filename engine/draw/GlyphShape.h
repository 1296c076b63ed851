#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// How much a letter covers each of its pixels, row by row from the top, with the place of their
/// upper left corner: right of the pen and above the baseline.
struct GlyphShape {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
  int left = 0;
  int top = 0;

  uint8_t& at(int x, int y) { return alpha[static_cast<size_t>(y * width + x)]; }
};

/// Thicker by `radius` on every side, inside a clear border for filtering to fade into.
GlyphShape grown(const GlyphShape& shape, float radius);

}  // namespace engine
