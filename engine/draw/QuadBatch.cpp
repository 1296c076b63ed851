#include "engine/draw/QuadBatch.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <span>

#include "engine/draw/Shader.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

constexpr std::array<GLushort, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};

void createBuffer(GlObject& object, GLenum target) {
  GLuint name = 0;
  glGenBuffers(1, &name);
  object.reset(name, [](GLuint buffer) { glDeleteBuffers(1, &buffer); });
  glBindBuffer(target, name);
}

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& items, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

void describeAttribute(GLuint place, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(place);
  glVertexAttribPointer(place, count, type, type == GL_UNSIGNED_BYTE, sizeof(QuadBatch::Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

void QuadBatch::createBuffers() {
  std::vector<GLushort> indices;
  for (size_t quad = 0; quad < kCapacity; ++quad) {
    for (const GLushort corner : kTwoTriangles) {
      indices.push_back(static_cast<GLushort>(quad * std::tuple_size_v<Quad> + corner));
    }
  }
  createBuffer(m_vertexBuffer, GL_ARRAY_BUFFER);
  createBuffer(m_indexBuffer, GL_ELEMENT_ARRAY_BUFFER);
  fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

void QuadBatch::begin(Size surface) {
  m_surface = surface;
  m_drawCalls = 0;
  if (m_vertexBuffer.name() == 0) createBuffers();
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.name());
  describeAttribute(Shader::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  describeAttribute(Shader::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
  describeAttribute(Shader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::flush() {
  if (m_quads.empty()) return;
  m_shader->use(m_surface);
  m_texture->bind();
  fillBuffer(GL_ARRAY_BUFFER, m_quads, GL_STREAM_DRAW);
  if (rasterizing) {
    const auto indexCount = static_cast<GLsizei>(m_quads.size() * kTwoTriangles.size());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
  }
  ++m_drawCalls;
  m_quads.clear();
  m_texture = nullptr;
}

}  // namespace engine
