#pragma once

#include <string_view>

#include "Classes/ui/kit/LayoutLayer.h"

/// The speech bubble of the tile maps' talks and prompts. It turns away from the stage's right and
/// upper edges so that it stays in view.
class UIWordLayer : public LayoutLayer {
 public:
  static UIWordLayer* create() { return engine::create<UIWordLayer>(); }
  bool init();

  /// Shows the text in a bubble pointing at the stage point.
  void reSetBox(engine::Vec2 point, std::string_view text);

  /// Where the bubble goes for a point, and whether it is mirrored and flipped.
  struct Placement {
    engine::Vec2 position;
    bool mirrored = false;
    bool flipped = false;

    bool operator==(const Placement&) const = default;
  };
  static Placement placementFor(engine::Vec2 point);
};
