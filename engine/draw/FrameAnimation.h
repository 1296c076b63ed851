#pragma once

#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/draw/Picture.h"

namespace engine {

class SpriteSheet;

/// Pictures to show one after the other.
struct FrameAnimation {
  /// Every frame of the sheet, in the order of its file; the placeholder when it has none.
  static FrameAnimation ofSheet(const SpriteSheet& sheet, float delay);
  /// One animation of an ".animate.plist" dictionary (docs/drawing.md). A missing one is reported
  /// and shows the placeholder.
  static FrameAnimation load(std::string_view file, std::string_view name,
                             const SpriteSheet& sheet);

  std::vector<Picture> frames;
  /// The seconds that each frame is shown.
  float delay = 0.1f;
};

namespace act {

/// Plays the frames once on a `Sprite`, which keeps the last.
ActionPtr animate(FrameAnimation animation);

}  // namespace act
}  // namespace engine
