#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/draw/Paint.h"
#include "engine/draw/Picture.h"
#include "engine/draw/QuadBatch.h"

namespace engine {

/// Draws in batches through OpenGL ES 2. Needs a current context from `beginFrame` on.
class Renderer {
 public:
  Renderer();

  /// Clears a surface of that many pixels, to which the stage is stretched.
  void beginFrame(int width, int height);
  /// Draws what is left, and then does `prepareAhead`.
  void endFrame();
  /// Gives OpenGL what it needs of the pictures and shaders loaded since, ahead of their first
  /// draw; for a frame that draws nothing, with a context current.
  void prepareAhead();
  /// The frame that has just ended; to be read before it is presented.
  Image readPixels() const;

  /// When off, a frame does all its work, decoding and uploading included, but fills no pixel.
  void setRasterizing(bool rasterizing) { m_batch.rasterizing = rasterizing; }
  int drawCalls() const { return m_batch.drawCalls(); }
  /// Pixels of the surface to a point of the stage, across and up.
  Vec2 density() const { return {m_toPixels.a, m_toPixels.d}; }
  /// False when nothing drawn inside the box could be seen.
  bool canShow(const Rect& box, const Transform& transform) const;
  /// Around all that could be seen of what is drawn with the transform, in its own coordinates.
  Rect visibleBox(const Transform& transform) const;

  /// A box of negative width or height mirrors the picture.
  void drawPicture(const Picture& picture, const Rect& box, const Paint& paint);
  /// Stretches only what lies inside the insets. Borders that do not fit the box shrink.
  void drawNineSlice(const Picture& picture, const Insets& insets, const Rect& box,
                     const Paint& paint);
  void fillRect(const Rect& box, const Paint& paint);
  /// Convex or not; its edges must not cross.
  void fillPolygon(std::span<const Vec2> corners, const Paint& paint);

  /// Until the matching `popClip`, drawing shows only inside the box. Clips nest.
  void pushClip(const Rect& box, const Transform& transform);
  /// The same with whatever `drawMask` draws, or, inverted, with all that it does not. The
  /// transparent parts of a picture count as drawn.
  void pushClip(const std::function<void()>& drawMask, bool inverted);
  void popClip();

 private:
  /// When the edges of an upright picture move to the nearest pixel.
  enum class Snap { AtNaturalSize, Always };

  struct Clip {
    /// In pixels.
    Rect scissor;
    /// The stencil value of the pixels that show.
    int stencil = 0;
  };

  void drawRegion(const std::shared_ptr<Texture>& texture, const Rect& region, const Rect& box,
                  const Paint& paint, Snap snap);
  /// Whether the quad from `corner` to `opposite` fills the clip's box with opaque pixels, so that
  /// nothing drawn in it before can be seen.
  bool hidesClip(const Texture& texture, const Paint& paint, const Transform& transform,
                 Vec2 corner, Vec2 opposite) const;
  void fillStencil();
  void applyClip();

  const Picture& white() const;

  QuadBatch m_batch;
  Picture m_white;
  Picture m_whiteApart;
  int m_width = 0;
  int m_height = 0;
  Transform m_toPixels;
  /// The first is the whole surface.
  std::vector<Clip> m_clips;
  bool m_drawingMask = false;
};

}  // namespace engine
