#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/draw/GlObject.h"

namespace engine {

class Shader;
class Texture;

/// Gathers quads into as few draw calls as it can without changing the picture. Quads whose
/// textures share storage and that share a shader and a scissor box form a run; a quad joins the
/// earliest run of its kind that nothing drawn since overlaps. A flush uploads every run at once,
/// and sets the program, the texture and the scissor box only when they change.
class QuadBatch {
 public:
  struct Vertex {
    /// In pixels, from the surface's lower left corner.
    Vec2 position;
    Vec2 texCoord;
    /// Premultiplied.
    Color color;
    /// 255 for the grey look, 0 for the picture's own colours; the built-in program reads it, so
    /// that grey and plain pictures are drawn together.
    uint8_t grey = 0;
  };
  /// In order around the quad.
  using Quad = std::array<Vertex, 4>;

  QuadBatch();
  ~QuadBatch();

  /// Sets up the context for a frame of that many pixels.
  void begin(Size surface);
  /// Where the quads added from now on may draw, in whole pixels; at first the whole surface.
  void clip(const Rect& scissor) { m_scissor = scissor; }
  /// Gives the context that box now, for what is drawn other than through the batch.
  void applyScissor();
  void add(const std::shared_ptr<Texture>& texture, Shader& shader, const Quad& quad);
  /// Leaves out what was added in the scissor box or in smaller ones, for an opaque quad that
  /// covers the box is about to be added.
  void leaveOutHidden();
  /// Draws all that was added. Whatever is drawn next goes over it.
  void flush();

  /// The draw calls since `begin`.
  int drawCalls() const { return m_drawCalls; }

  /// When false, `flush` does everything but the draw call.
  bool rasterizing = true;

 private:
  static constexpr size_t kCapacity = 4096;
  /// How many runs back a quad looks for one of its kind.
  static constexpr size_t kLookBack = 24;

  struct Run {
    /// The first quad's; it binds the storage of all.
    std::shared_ptr<Texture> texture;
    const void* storage = nullptr;
    Shader* shader = nullptr;
    Rect scissor;
    std::vector<Quad> quads;
    /// Around the first `bounded` quads, in pixels; it is brought up to date when a later quad
    /// looks back past the run, so that a quad that joins the last run costs nothing more.
    Rect bounds;
    size_t bounded = 0;
  };

  void createBuffers();
  Run& runFor(const std::shared_ptr<Texture>& texture, Shader& shader, const Quad& quad);
  /// Around all its quads.
  static const Rect& extentOf(Run& run);
  /// Whether some quad of the run may cover a pixel of the box.
  static bool covers(Run& run, const Rect& box);

  /// The first `m_runCount` are in use; the others keep their room for the next flush.
  std::vector<Run> m_runs;
  size_t m_runCount = 0;
  size_t m_quadCount = 0;
  std::vector<Quad> m_upload;
  /// Every texture of the quads to flush, for they may be all that holds one.
  std::vector<std::shared_ptr<Texture>> m_textures;
  Size m_surface;
  Rect m_scissor;
  int m_drawCalls = 0;
  /// What the context was last given in this frame.
  Shader* m_usedShader = nullptr;
  const void* m_boundStorage = nullptr;
  std::optional<Rect> m_appliedScissor;
  GlObject m_vertexBuffer;
  GlObject m_indexBuffer;
};

}  // namespace engine
