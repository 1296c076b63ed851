/*
 * Makes pictures that span a whole texture, or the empty one.
 */
#include "engine/draw/Picture.h"

#include "engine/draw/Texture.h"

namespace engine {

Picture Picture::load(std::string_view file) {
  return file.empty() ? Picture{} : of(Texture::load(file));
}

Picture Picture::of(std::shared_ptr<Texture> texture) {
  // Read before the move below empties `texture`, which must not be null.
  const Size size = texture->size();
  return {std::move(texture), {{}, size}};
}

Picture Picture::placeholder() { return of(std::make_shared<Texture>(Image::placeholder())); }

}  // namespace engine
