#include "engine/draw/GlyphAtlas.h"

#include "engine/draw/Texture.h"

namespace engine {

Picture GlyphAtlas::add(const Image& image) { return Picture::of(Texture::alphaOnly(image)); }

}  // namespace engine
