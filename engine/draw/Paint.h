#pragma once

#include "engine/Geometry.h"

namespace engine {

class Shader;

enum class Blend { Normal, Additive };

/// How something is drawn.
struct Paint {
  /// From the coordinates given to the renderer to the stage's.
  Transform transform;
  /// Tint and opacity.
  Color color;
  /// Null is the normal look.
  Shader* shader = nullptr;
  Blend blend = Blend::Normal;
  /// Drawn in grey, as a dimmed widget is. A shader comes first.
  bool grey = false;

  Paint tinted(Color tint) const { return {transform, color * tint, shader, blend, grey}; }
};

}  // namespace engine
