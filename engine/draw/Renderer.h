#pragma once

#include <functional>
#include <span>

#include "engine/draw/Paint.h"
#include "engine/draw/Picture.h"

namespace engine {

/// Draws in batches through OpenGL ES 2. Needs a current context.
class Renderer {
 public:
  /// Clears a surface of that many pixels, to which the stage is stretched.
  void beginFrame(int width, int height);
  void endFrame();

  void drawPicture(const Picture& picture, const Rect& box, const Paint& paint);
  /// Stretches only what lies inside the insets. Borders that do not fit the box shrink.
  void drawNineSlice(const Picture& picture, const Insets& insets, const Rect& box,
                     const Paint& paint);
  void fillRect(const Rect& box, const Paint& paint);
  /// The polygon must be convex.
  void fillPolygon(std::span<const Vec2> corners, const Paint& paint);

  /// Until the matching `popClip`, drawing shows only inside the box. Clips nest.
  void pushClip(const Rect& box, const Transform& transform);
  /// The same with whatever `drawMask` draws, or, inverted, with all that it does not.
  void pushClip(const std::function<void()>& drawMask, bool inverted);
  void popClip();
};

}  // namespace engine
