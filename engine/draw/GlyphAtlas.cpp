/*
 * Moves a letter's opacity bytes into an alpha-only texture and wraps it as a picture.
 */
#include "engine/draw/GlyphAtlas.h"

#include <utility>

#include "engine/draw/Texture.h"

namespace engine {

Picture GlyphAtlas::add(int width, int height, std::vector<uint8_t> alpha) {
  return Picture::of(Texture::alphaOnly(width, height, std::move(alpha)));
}

}  // namespace engine
