/*
 * Builds lists of frames from a whole sheet or a named dictionary entry, and plays them as a tween
 * over the node's pictures. Both builders put in the placeholder when they find no frame, so their
 * lists are never empty.
 */
#include "engine/draw/FrameAnimation.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Content.h"
#include "engine/draw/PropertyList.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteSheet.h"

namespace engine {

FrameAnimation FrameAnimation::ofSheet(const SpriteSheet& sheet, float delay) {
  FrameAnimation animation{.delay = delay};
  for (const std::string& name : sheet.frameNames()) animation.frames.push_back(sheet.frame(name));
  if (animation.frames.empty()) animation.frames = {Picture::placeholder()};
  return animation;
}

FrameAnimation FrameAnimation::load(std::string_view file, std::string_view name,
                                    const SpriteSheet& sheet) {
  FrameAnimation animation;
  if (const auto dictionary = PropertyList::load(file)) {
    const PropertyList& entry = (*dictionary)["animations"][name];
    animation.delay = entry["delay"].numberOr(animation.delay);
    for (const PropertyList& frame : entry["frames"].items) {
      animation.frames.push_back(sheet.frame(frame.text));
    }
    if (animation.frames.empty()) Content::report(file, fmt::format("no animation \"{}\"", name));
  }
  if (animation.frames.empty()) animation.frames = {Picture::placeholder()};
  return animation;
}

ActionPtr act::animate(FrameAnimation animation) {
  // Taken before the frames are moved into the closure, as the order in which the arguments are
  // evaluated is not fixed.
  const auto count = static_cast<float>(animation.frames.size());
  return tween(count * animation.delay, [count, frames = std::move(animation.frames)](
                                            Node& node, float progress) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || frames.empty()) return;
    // Of four frames, progress 0.5 shows index 2. Progress 1 would give index 4, past the end, so
    // it is held at 3.
    sprite->setPicture(frames[static_cast<size_t>(std::min(progress * count, count - 1))]);
  });
}

}  // namespace engine
