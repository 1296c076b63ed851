#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace engine {

/// A layout with its fragments, repetitions, styles and colour names worked out, so that each node
/// has all its keys at hand.
struct Blueprint {
  /// Reports what is wrong with the file. Nothing when it cannot be used at all.
  static std::optional<Blueprint> load(std::string_view file);

  Json keys;
  std::vector<Blueprint> children;
};

}  // namespace engine
