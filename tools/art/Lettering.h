#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tools/art/Canvas.h"

using PangoLayout = struct _PangoLayout;

namespace art {

/// A text set by Pango, in pixels and without hinting, so that it can be scaled.
class Lettering {
 public:
  static constexpr std::string_view kCaptionFont = "WenQuanYi Micro Hei Bold";

  /// A `Mistake` when no installed font has one of the characters.
  Lettering(std::string_view text, std::string_view font, double height);

  /// The lines' box, and the box around what is drawn.
  Box lines() const;
  Box ink() const;
  /// Adds the outlines of the letters, from the origin.
  void trace(cairo_t* pen) const;

  /// A colour emoji at the size of its font's own bitmaps.
  static Canvas emoji(std::string_view glyph);
  /// The file of an installed font family.
  static std::string fontFile(const std::string& family);

 private:
  std::shared_ptr<PangoLayout> m_layout;
};

}  // namespace art
