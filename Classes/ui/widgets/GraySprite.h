#pragma once

#include <memory>
#include <string_view>

#include "engine/draw/Sprite.h"

/// A sprite whose texture is the grey copy of a picture file.
class GraySprite : public engine::Sprite {
 public:
  static GraySprite* create(std::string_view file);
  /// Each pixel's colour becomes its luma; its opacity stays.
  static std::shared_ptr<engine::Texture> createGrayTexture(std::string_view file);
  static engine::Color toGrey(engine::Color pixel);
};
