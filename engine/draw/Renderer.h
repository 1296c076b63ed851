#pragma once

#include <array>
#include <cstring>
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
  /// Waits until the frame that has just ended is all drawn.
  static void awaitDrawing();

  /// When off, a frame does all its work, decoding and uploading included, but fills no pixel.
  void setRasterizing(bool rasterizing) { m_batch.rasterizing = rasterizing; }
  /// Whether a new program is drawn with once as soon as it is built, outside the frame that first
  /// shows it: the driver may finish it only then. On by default.
  void setWarming(bool warming) { m_batch.warming = warming; }
  int drawCalls() const { return m_batch.drawCalls(); }
  /// Pixels of the surface to a point of the stage, across and up.
  Vec2 density() const { return {m_toPixels.a, m_toPixels.d}; }
  /// False when nothing drawn inside the box could be seen.
  bool canShow(const Rect& box, const Transform& transform) const;
  /// Around all that could be seen of what is drawn with the transform, in its own coordinates.
  Rect visibleBox(const Transform& transform) const;

  /// What drawing a picture in a box works out before it knows where the box goes: all but the
  /// place of the transform counts. A node that keeps one for the picture that it draws frame after
  /// frame pays only for the move.
  class QuadForm {
   public:
    QuadForm() = default;
    explicit QuadForm(const Rect& box) : m_box(box) {}
    /// To be called with a new picture or box.
    void reset(const Rect& box) {
      m_box = box;
      m_known = false;
    }

   private:
    friend class Renderer;

    /// The transform in pixels without its place, which the rest is for.
    using Turn = std::array<float, 4>;
    static Turn turnOf(const Transform& inPixels) {
      return {inPixels.a, inPixels.b, inPixels.c, inPixels.d};
    }
    /// Compares bits, which is as good and quicker.
    bool fits(const Turn& turn) const {
      return m_known && std::memcmp(&turn, &m_turn, sizeof(Turn)) == 0;
    }
    /// Whether the vertex colour kept is the one for that tint and blend.
    bool hasColorFor(const Color& tint, Blend blend) const {
      return std::memcmp(&tint, &m_tint, sizeof(Color)) == 0 && blend == m_blend;
    }

    bool m_known = false;
    /// Whether the corner goes to the nearest pixel, with texels on pixels.
    bool m_snaps = false;
    /// Whether it is upright and opaque, and so may hide all that its clip showed before.
    bool m_mayHide = false;
    Turn m_turn{};
    /// The box's first corner from the transform's place, and its two sides.
    Vec2 m_corner;
    Vec2 m_across;
    Vec2 m_up;
    /// Of the corners in the texture, in the order of the quad's.
    std::array<Vec2, 4> m_texCoords{};
    /// From the first corner to the middle, and from the middle to the low corner of the upright
    /// box around it all; that box's size.
    Vec2 m_toMiddle;
    Vec2 m_fromMiddle;
    Size m_extent;
    /// In the coordinates that the transform maps.
    Rect m_box;
    /// The vertex colour, premultiplied, and the tint and blend that it is for.
    /// Of `m_tint` under `m_blend`: white for white, as they start.
    Color m_color;
    Color m_tint;
    Blend m_blend = Blend::Normal;
  };

  /// A box of negative width or height mirrors the picture.
  void drawPicture(const Picture& picture, const Rect& box, const Paint& paint) {
    QuadForm form(box);
    drawPicture(picture, paint, paint.blend, form);
  }
  /// The same in the box of the form kept from the last time that this picture was drawn, with the
  /// blend given apart.
  void drawPicture(const Picture& picture, const Paint& paint, Blend blend, QuadForm& form) {
    if (picture) drawForm(picture.texture, picture.region, paint, blend, form);
  }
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
  /// A box by its edges, kept so that the test of each quad against it need not add them up.
  struct Edges {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;

    /// Whether the box has some area in common with this one. A quad that only touches the edge of
    /// the surface fills no pixel of it.
    bool overlap(const Rect& box) const {
      return box.left() < right && left < box.right() && box.bottom() < top && bottom < box.top();
    }
  };

  Shader& shaderOf(const Paint& paint) const;
  /// From the stage's points to the surface's pixels.
  Transform inPixels(const Transform& transform) const;
  void drawRegion(const std::shared_ptr<Texture>& texture, const Rect& region, const Rect& box,
                  const Paint& paint, Snap snap);
  /// Whether the quad from `corner` to `opposite` fills the clip's box with opaque pixels, so that
  /// nothing drawn in it before can be seen.
  bool hidesClip(const Texture& texture, const Paint& paint, Blend blend,
                 const Transform& transform, Vec2 corner, Vec2 opposite) const;
  /// Whether some of the quad of that corner and sides could be seen, in pixels.
  bool mayShow(Vec2 corner, Vec2 across, Vec2 up) const;
  /// Works out the form in its box for the transform.
  static void shape(QuadForm& form, const Texture& texture, const Rect& region,
                    const Transform& inPixels);
  /// Draws at its own size on whole pixels what it can.
  void drawForm(const std::shared_ptr<Texture>& texture, const Rect& region, const Paint& paint,
                Blend blend, QuadForm& form);
  /// What `drawForm` leaves to be done before it draws: works out the form, makes room.
  void prepareAndDraw(const std::shared_ptr<Texture>& texture, const Rect& region,
                      const Paint& paint, Blend blend, QuadForm& form);
  void fillStencil();
  /// Gives the batch the last clip's scissor box.
  void clipBatch();
  void applyClip();

  const Picture& white() const;

  QuadBatch m_batch;
  Picture m_white;
  Picture m_whiteApart;
  Shader& m_normal;
  int m_width = 0;
  int m_height = 0;
  Transform m_toPixels;
  /// The first is the whole surface.
  std::vector<Clip> m_clips;
  /// Of the last clip's scissor box.
  Edges m_scissorEdges;
  bool m_drawingMask = false;
};

}  // namespace engine
