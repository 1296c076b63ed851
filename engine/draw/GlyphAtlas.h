#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/Picture.h"

namespace engine {

/// Keeps the letters that fonts render: white, one byte a pixel, on the texture pages that the
/// pictures of a screen share, so that texts are drawn in the same batches as what lies around
/// them.
class GlyphAtlas {
 public:
  /// Of the opacity of each pixel, row by row from the top.
  Picture add(int width, int height, std::vector<uint8_t> alpha);
};

}  // namespace engine
