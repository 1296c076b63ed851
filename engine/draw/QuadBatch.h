#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/draw/GlObject.h"

namespace engine {

class Shader;
class Texture;

/// Gathers the quads that share a texture and a shader into one draw call.
class QuadBatch {
 public:
  struct Vertex {
    /// In pixels, from the surface's lower left corner.
    Vec2 position;
    Vec2 texCoord;
    /// Premultiplied.
    Color color;
  };
  /// In order around the quad.
  using Quad = std::array<Vertex, 4>;

  /// Sets up the context for a frame of that many pixels.
  void begin(Size surface);
  void add(const std::shared_ptr<Texture>& texture, Shader& shader, const Quad& quad) {
    if (texture != m_texture || &shader != m_shader || m_quads.size() == kCapacity) {
      flush();
      m_texture = texture;
      m_shader = &shader;
    }
    m_quads.push_back(quad);
  }
  void flush();

  /// The draw calls since `begin`.
  int drawCalls() const { return m_drawCalls; }

  /// When false, `flush` does everything but the draw call.
  bool rasterizing = true;

 private:
  static constexpr size_t kCapacity = 4096;

  void createBuffers();

  std::vector<Quad> m_quads;
  std::shared_ptr<Texture> m_texture;
  Shader* m_shader = nullptr;
  Size m_surface;
  int m_drawCalls = 0;
  GlObject m_vertexBuffer;
  GlObject m_indexBuffer;
};

}  // namespace engine
