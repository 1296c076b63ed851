#pragma once

#include <memory>
#include <string_view>

#include "engine/draw/Paint.h"
#include "engine/draw/Picture.h"

namespace engine {

/// What a particle file says; docs/drawing.md explains the keys.
struct Emitter {
  /// Each particle draws its own value, evenly from `mean - variance` to `mean + variance`.
  struct Spread {
    float mean = 0;
    float variance = 0;
  };

  /// Through the cache; never null.
  static std::shared_ptr<const Emitter> load(std::string_view file);

  Picture picture;
  Blend blend = Blend::Normal;
  float rate = 0;
  float burst = 0;
  /// Negative for no end.
  float duration = -1;
  Vec2 area;
  Vec2 gravity;
  Spread life{1};
  Spread speed;
  Spread angle{90};
  Spread spin;
  Spread startSize{16};
  Spread endSize{16};
  Color startColor;
  Color endColor;
};

}  // namespace engine
