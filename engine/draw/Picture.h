#pragma once

#include <memory>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

class Texture;

/// The borders of a picture, in pixels, that keep their size when it is stretched.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// A texture or a part of one. A value; it keeps its texture alive.
struct Picture {
  /// The whole file, through the texture cache. An empty name gives the empty picture; a missing or
  /// damaged file is reported and gives the placeholder.
  static Picture load(std::string_view file);
  /// All of a texture.
  static Picture of(std::shared_ptr<Texture> texture);
  /// What stands for a picture that is missing.
  static Picture placeholder();

  /// Null for the empty picture, which draws nothing.
  std::shared_ptr<Texture> texture;
  /// In pixels, from the texture's upper left corner.
  Rect region;

  Size size() const { return region.size; }
  explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
