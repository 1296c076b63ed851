/*
 * Loads a picture, greys its pixels in memory and makes a new texture from them on each call, with
 * no sharing between sprites of one file.
 */
#include "Classes/ui/widgets/GraySprite.h"

#include "engine/draw/Image.h"
#include "engine/draw/Texture.h"

using namespace engine;

GraySprite* GraySprite::create(std::string_view file) {
  const auto texture = createGrayTexture(file);
  GraySprite* sprite = make<GraySprite>();
  sprite->setPicture({texture, {{}, texture->size()}});
  return sprite;
}

std::shared_ptr<Texture> GraySprite::createGrayTexture(std::string_view file) {
  Image image = Image::load(file);
  for (Color& pixel : image.pixels()) pixel = toGrey(pixel);
  return std::make_shared<Texture>(std::move(image));
}

Color GraySprite::toGrey(Color pixel) {
  // The weights add up to 1, so the sum fits a byte; its fraction is dropped: (200, 100, 50) gives
  // 124.2 and becomes 124.
  const auto luma = static_cast<uint8_t>(0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b);
  return {luma, luma, luma, pixel.a};
}
