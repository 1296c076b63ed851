#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "engine/draw/GlObject.h"
#include "engine/draw/Texture.h"

namespace engine {

class Shader;

/// Gathers quads into as few draw calls as it can without changing the picture. Quads whose
/// textures share storage and that share a shader and a scissor box form a run; a quad joins the
/// earliest run of its kind that nothing drawn since overlaps. Quads are written in place, in the
/// order they come; a flush uploads them all in one call, in the order of their runs, and sets the
/// program, the texture and the scissor box only when they change.
class QuadBatch {
 public:
  struct Vertex {
    /// In pixels, from the surface's lower left corner.
    Vec2 position;
    Vec2 texCoord;
    /// Premultiplied.
    Color color;
    /// The look in which the built-in program draws it (engine/draw/ShaderSources.h), so that
    /// pictures in different looks are drawn together.
    uint8_t look = 0;
  };
  /// In order around the quad.
  using Quad = std::array<Vertex, 4>;

  QuadBatch();
  ~QuadBatch();

  /// Sets up the context for a frame of that many pixels.
  void begin(Size surface);
  /// Where the quads added from now on may draw, in whole pixels; at first the whole surface.
  void clip(const Rect& scissor) {
    if (!(scissor == m_scissor)) m_open = nullptr;
    m_scissor = scissor;
  }
  /// Gives the context that box now, for what is drawn other than through the batch.
  void applyScissor();
  /// Whether `next` must flush to make room.
  bool isFull() const { return m_quadCount == kCapacity; }
  /// Where the next quad is to be written; `add` then takes it. Nothing else may be added between.
  Quad& next() {
    if (isFull()) flush();
    return m_quads[m_quadCount];
  }
  /// Takes the quad written at `next`. One that `hides` is opaque over all of the scissor box, so
  /// that what was added in that box or in smaller ones before can be left out.
  void add(const std::shared_ptr<Texture>& texture, Shader& shader, bool hides = false) {
    // Most quads follow one of the same texture, or of another on the same page, such as a letter
    // after a picture, in a run that no other is to be put before.
    if (m_open && &shader == m_openShader && !hides && joinsOpenRun(texture)) {
      ++m_open->end;
      ++m_quadCount;
    } else {
      addAnew(texture, shader, hides);
    }
  }
  void add(const std::shared_ptr<Texture>& texture, Shader& shader, const Quad& quad) {
    next() = quad;
    add(texture, shader);
  }
  /// Draws all that was added. Whatever is drawn next goes over it.
  void flush();
  /// Draws nothing with a new program, in the state in which the batch draws: a driver may finish
  /// a program for that state only at its first draw, which can take longer than a frame, and
  /// should not take it in the frame that first shows the program.
  void warm(Shader& shader);

  /// The draw calls since `begin`.
  int drawCalls() const { return m_drawCalls; }

  /// When false, `flush` does everything but the draw call.
  bool rasterizing = true;
  /// When false, `warm` does nothing.
  bool warming = true;

 private:
  static constexpr size_t kCapacity = 4096;
  /// How many runs back a quad looks for one of its kind.
  static constexpr size_t kLookBack = 24;

  /// Quads that came one after the other, from `begin` to before `end`.
  struct Stretch {
    size_t begin;
    size_t end;
  };
  struct Run {
    /// The first quad's; it binds the storage of all.
    std::shared_ptr<Texture> texture;
    const void* storage = nullptr;
    Shader* shader = nullptr;
    Rect scissor;
    /// In order. A run has more than one only when a quad joined it out of turn.
    std::vector<Stretch> stretches;
    /// Around its quads before the `bounded`th of the batch, in pixels; it is brought up to date
    /// when a later quad looks back past the run, so that a quad that joins the last run costs
    /// nothing more.
    Rect bounds;
    size_t bounded = 0;
  };

  void createBuffers();
  /// Whether a quad of the texture can join the open run as it is: its storage is the run's, and
  /// nothing of it waits to be uploaded. Keeps the texture.
  bool joinsOpenRun(const std::shared_ptr<Texture>& texture) {
    if (texture.get() == m_openTexture) return !texture->hasChangedPixels();
    if (texture->storage() != m_openStorage || texture->needsUpload()) return false;
    m_openTexture = texture.get();
    m_textures.push_back(texture);
    return true;
  }
  void addAnew(const std::shared_ptr<Texture>& texture, Shader& shader, bool hides);
  /// Leaves out what was added in the scissor box or in smaller ones.
  void leaveOutHidden();
  /// The run for the quad at `next`.
  Run& runFor(const std::shared_ptr<Texture>& texture, Shader& shader);
  /// Around all its quads.
  const Rect& extentOf(Run& run) const;
  /// Whether some quad of the run may cover a pixel of the box.
  bool covers(Run& run, const Rect& box) const;
  /// Whether no other run that a quad of the last one's kind could join is near enough.
  bool lastIsAlone() const;
  /// The quads in the order of their runs.
  std::span<const Quad> inRunOrder();

  /// In the order they came; the first `m_quadCount` are in use.
  std::vector<Quad> m_quads;
  size_t m_quadCount = 0;
  /// The first `m_runCount` are in use; the others keep their room for the next flush.
  std::vector<Run> m_runs;
  size_t m_runCount = 0;
  /// Whether some run has more than one stretch, so that the quads must be put in order to upload.
  bool m_outOfTurn = false;
  /// The last run's last stretch when it holds the last quad and a quad of its kind could join no
  /// other run, and that quad's texture, its storage and shader.
  Stretch* m_open = nullptr;
  const Texture* m_openTexture = nullptr;
  const void* m_openStorage = nullptr;
  const Shader* m_openShader = nullptr;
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
