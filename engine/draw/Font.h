#pragma once

#include <memory>
#include <string_view>

#include "engine/draw/Picture.h"

namespace engine {

struct TextStyle;

/// The letters of one font at one size. Measures are points.
class Font {
 public:
  struct Glyph {
    Picture picture;
    /// From the upper left corner of the letter's place on its line, y up.
    Rect box;
  };

  /// Never null: a missing or damaged font is reported, and another stands in for it.
  static std::shared_ptr<Font> load(const TextStyle& style);

  virtual ~Font() = default;

  virtual float lineHeight() const = 0;
  virtual float advance(char32_t code) = 0;
  /// The letter for a surface of `density` pixels a point, grown by `outline`. Null when there is
  /// nothing to draw; valid until the next call.
  virtual const Glyph* glyph(char32_t code, float density, float outline) = 0;
  /// Whether letters are rendered for the density, and can have an outline and a shadow.
  virtual bool isScalable() const { return false; }
  /// Renders the letters now, for a screen that will show them, at the density at which letters
  /// were last drawn. A font that keeps its letters ready from the start does nothing.
  virtual void renderAhead(std::u32string_view /*codes*/, float /*outline*/) {}
};

}  // namespace engine
