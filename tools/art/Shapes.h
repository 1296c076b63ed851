#pragma once

#include <string_view>

#include "tools/art/Canvas.h"
#include "tools/art/Clause.h"

namespace art {

/// An outline that a layer can fill and stroke.
struct Shape {
  /// Null for an unknown name.
  static const Shape* find(std::string_view name);

  std::string_view name;
  /// Its own options, blank-separated.
  std::string_view options;
  /// Adds the outline, in a box of that size whose upper left corner is the origin.
  void (*trace)(cairo_t* pen, Extent size, const Clause& layer);
};

}  // namespace art
