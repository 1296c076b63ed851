#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Picture.h"

namespace engine {

/// Packs small images into shared textures, row by row, so that texts are drawn in few batches. A
/// full page lives as long as a picture on it.
class GlyphAtlas {
 public:
  Picture add(const Image& image);

 private:
  std::shared_ptr<Texture> m_page;
  int m_left = 0;
  int m_top = 0;
  int m_rowHeight = 0;
};

}  // namespace engine
