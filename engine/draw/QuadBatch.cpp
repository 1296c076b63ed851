/*
 * Collects quads in memory and draws them run by run with OpenGL ES. After `begin`, the caller
 * writes a quad at `next`, and `add` either lengthens the open run or goes through `addAnew`,
 * which asks `runFor` for a place. Runs hold index ranges into `m_quads`, not quads, so a quad
 * that joins an earlier run stays where it was written until `flush` uploads all in order. The
 * record of the shader, storage and scissor box last set carries over from one flush to the next
 * within a frame.
 */
#include "engine/draw/QuadBatch.h"

#include <GLES2/gl2.h>

#include <algorithm>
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
void fillBuffer(GLenum target, std::span<const T> items, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Bytes are read as fractions of 255 when `normalized`, and as whole numbers otherwise.
void describeAttribute(GLuint place, GLint count, GLenum type, size_t offset,
                       bool normalized = false) {
  glEnableVertexAttribArray(place);
  glVertexAttribPointer(place, count, type, normalized ? GL_TRUE : GL_FALSE,
                        sizeof(QuadBatch::Vertex), reinterpret_cast<const void*>(offset));
}

Rect boundsOf(const QuadBatch::Quad& quad) {
  Vec2 low = quad[0].position;
  Vec2 high = low;
  for (const QuadBatch::Vertex& vertex : std::span(quad).subspan(1)) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

/// The part of the quad's box inside `within`.
Rect boundsOf(const QuadBatch::Quad& quad, const Rect& within) {
  const Rect box = boundsOf(quad);
  const Vec2 low{std::max(box.left(), within.left()), std::max(box.bottom(), within.bottom())};
  const Vec2 high{std::min(box.right(), within.right()), std::min(box.top(), within.top())};
  return {low, {high.x - low.x, high.y - low.y}};
}

Rect unite(const Rect& a, const Rect& b) {
  const Vec2 low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
  const Vec2 high{std::max(a.right(), b.right()), std::max(a.top(), b.top())};
  return {low, {high.x - low.x, high.y - low.y}};
}

/// Whether some pixel could be covered by both. Quads that only touch fill no pixel twice.
bool overlap(const Rect& a, const Rect& b) {
  return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() &&
         b.bottom() < a.top();
}

}  // namespace

QuadBatch::QuadBatch() : m_quads(kCapacity) {}
QuadBatch::~QuadBatch() = default;

void QuadBatch::createBuffers() {
  std::vector<GLushort> indices;
  for (size_t quad = 0; quad < kCapacity; ++quad) {
    for (const GLushort corner : kTwoTriangles) {
      // The largest index is 4095 * 4 + 3 = 16383, which fits 16 bits; a capacity above 16384
      // quads would not.
      indices.push_back(static_cast<GLushort>(quad * std::tuple_size_v<Quad> + corner));
    }
  }
  createBuffer(m_vertexBuffer, GL_ARRAY_BUFFER);
  createBuffer(m_indexBuffer, GL_ELEMENT_ARRAY_BUFFER);
  fillBuffer(GL_ELEMENT_ARRAY_BUFFER, std::span<const GLushort>(indices), GL_STATIC_DRAW);
}

void QuadBatch::begin(Size surface) {
  m_surface = surface;
  m_scissor = {{}, surface};
  // What was set in the last frame is forgotten, so that the first run sets its scissor box,
  // program and texture whatever was done to the context in between.
  m_appliedScissor.reset();
  m_drawCalls = 0;
  m_usedShader = nullptr;
  m_boundStorage = nullptr;
  if (m_vertexBuffer.name() == 0) createBuffers();
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.name());
  describeAttribute(Shader::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  describeAttribute(Shader::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
  describeAttribute(Shader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true);
  describeAttribute(Shader::kLook, 1, GL_UNSIGNED_BYTE, offsetof(Vertex, look));
  glEnable(GL_BLEND);
  // The source is taken whole because it is premultiplied; a colour with an alpha of 0 is thus
  // added to what is there.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
}

void QuadBatch::warm(Shader& shader) {
  // It draws the first quad of the last batch, out of the scissor: there is none before a batch
  // was drawn.
  if (m_drawCalls == 0 || !warming) return;
  shader.use(m_surface);
  m_usedShader = &shader;
  glScissor(0, 0, 0, 0);
  // The empty box did not go through `applyScissor`. If the box applied before were still
  // remembered, a later run in that same box would skip its call and draw nothing.
  m_appliedScissor.reset();
  glDrawElements(GL_TRIANGLES, kTwoTriangles.size(), GL_UNSIGNED_SHORT, nullptr);
  shader.drewWith(false);
}

void QuadBatch::applyScissor() {
  if (m_appliedScissor == m_scissor) return;
  m_appliedScissor = m_scissor;
  glScissor(static_cast<GLint>(m_scissor.left()), static_cast<GLint>(m_scissor.bottom()),
            static_cast<GLsizei>(m_scissor.size.width),
            static_cast<GLsizei>(m_scissor.size.height));
}

void QuadBatch::addAnew(const std::shared_ptr<Texture>& texture, Shader& shader, bool hides) {
  if (hides) {
    // The quad moves to the front when nothing is left before it.
    const Quad quad = m_quads[m_quadCount];
    leaveOutHidden();
    m_quads[m_quadCount] = quad;
  }
  if (texture->needsUpload()) {
    // Its storage may be shared with quads added before, which may draw it already.
    texture->bind();
    m_boundStorage = texture->storage();
  }
  if (m_textures.empty() || m_textures.back() != texture) m_textures.push_back(texture);
  Run& run = runFor(texture, shader);
  const bool isLast = &run == &m_runs[m_runCount - 1];
  // A last run that ends before quad 8 takes quad 8 by moving its end to 9. Otherwise the quad
  // starts a new stretch, and a second stretch in a run means that the upload must be put in
  // order.
  if (isLast && !run.stretches.empty() && run.stretches.back().end == m_quadCount) {
    ++run.stretches.back().end;
  } else {
    run.stretches.push_back({m_quadCount, m_quadCount + 1});
    m_outOfTurn = m_outOfTurn || run.stretches.size() > 1;
  }
  ++m_quadCount;
  m_open = nullptr;
  if (isLast && lastIsAlone()) {
    m_open = &run.stretches.back();
    m_openTexture = texture.get();
    m_openStorage = texture->storage();
    m_openShader = &shader;
  }
}

// A run is judged by its scissor box, not by its quads: one whose box lies inside the current box
// can show nothing outside it. A run with a larger box stays whole, even if the new quad covers
// all its quads.
void QuadBatch::leaveOutHidden() {
  const auto isInside = [&](const Rect& box) {
    return m_scissor.left() <= box.left() && box.right() <= m_scissor.right() &&
           m_scissor.bottom() <= box.bottom() && box.top() <= m_scissor.top();
  };
  size_t kept = 0;
  for (size_t i = 0; i < m_runCount; ++i) {
    Run& run = m_runs[i];
    if (isInside(run.scissor)) {
      run.stretches.clear();
      run.texture = nullptr;
    } else {
      std::swap(run, m_runs[kept++]);
    }
  }
  if (kept == m_runCount) return;
  // The quads that are left no longer lie in one piece.
  m_runCount = kept;
  m_outOfTurn = kept > 0;
  // With no run left, no range points into `m_quads`, so writing can start over at the front.
  if (kept == 0) m_quadCount = 0;
  m_open = nullptr;
}

// Measures just the quads added since the last call: with stretches 0 to 3 and 7 to 9 and
// `bounded` at 3, it reads quads 7 and 8. The first quad replaces the bounds, which may be left
// from a former use of the run. The run must have a stretch.
const Rect& QuadBatch::extentOf(Run& run) const {
  const size_t first = run.stretches.front().begin;
  for (const auto [begin, end] : run.stretches) {
    for (size_t i = std::max(begin, run.bounded); i < end; ++i) {
      const Rect quad = boundsOf(m_quads[i]);
      run.bounds = i == first ? quad : unite(run.bounds, quad);
    }
  }
  run.bounded = run.stretches.back().end;
  return run.bounds;
}

bool QuadBatch::covers(Run& run, const Rect& box) const {
  // Two tests of whole boxes come before the quads one by one. A turned quad counts with its
  // upright box, so the answer may be yes for a pixel that it misses, which can cost a draw call
  // but not the right order.
  if (!overlap(run.scissor, box) || !overlap(extentOf(run), box)) return false;
  for (const auto [begin, end] : run.stretches) {
    for (size_t i = begin; i < end; ++i) {
      if (overlap(boundsOf(m_quads[i]), box)) return true;
    }
  }
  return false;
}

bool QuadBatch::lastIsAlone() const {
  const Run& last = m_runs[m_runCount - 1];
  // The same window as in `runFor`, since a run that it cannot reach does not matter: with 30
  // runs, this looks at runs 6 to 28.
  const size_t oldest = m_runCount > kLookBack ? m_runCount - kLookBack : 0;
  for (size_t i = oldest; i + 1 < m_runCount; ++i) {
    const Run& run = m_runs[i];
    if (run.storage == last.storage && run.shader == last.shader && run.scissor == last.scissor) {
      return false;
    }
  }
  return true;
}

QuadBatch::Run& QuadBatch::runFor(const std::shared_ptr<Texture>& texture, Shader& shader) {
  const void* storage = texture->storage();
  const auto isOfItsKind = [&](const Run& run) {
    return run.storage == storage && run.shader == &shader && run.scissor == m_scissor;
  };
  const size_t oldest = m_runCount > kLookBack ? m_runCount - kLookBack : 0;
  size_t earliest = oldest;
  while (earliest < m_runCount && !isOfItsKind(m_runs[earliest])) ++earliest;
  // The last run is drawn after all that came before.
  if (earliest + 1 == m_runCount) return m_runs[earliest];

  // Back past the runs that the quad does not overlap, to the earliest of its kind, so that the
  // later runs stay open to what comes next. A run of its kind is passed only when the box around
  // all of it is clear, which costs nothing once that box is known.
  if (earliest < m_runCount) {
    const Rect bounds = boundsOf(m_quads[m_quadCount], m_scissor);
    Run* found = nullptr;
    // Take runs A B A C and a quad of A's kind. Clear of them all, it joins the first A. If it
    // overlaps B, it joins the second A; if it overlaps C, nothing is found and a new run is made,
    // since joining either A would put it beneath C.
    for (size_t i = m_runCount; i-- > earliest;) {
      Run& run = m_runs[i];
      if (isOfItsKind(run)) {
        found = &run;
        if (i == earliest || overlap(extentOf(run), bounds)) break;
      } else if (covers(run, bounds)) {
        break;
      }
    }
    if (found) return *found;
  }
  if (m_runCount == m_runs.size()) m_runs.emplace_back();
  Run& run = m_runs[m_runCount++];
  run.texture = texture;
  run.storage = storage;
  run.shader = &shader;
  run.scissor = m_scissor;
  run.stretches.clear();
  run.bounded = m_quadCount;
  return run;
}

// If quads 0 and 2 belong to the first run and quad 1 to the second, they are copied as 0, 2, 1.
// Quads of runs that were left out are not copied.
std::span<const QuadBatch::Quad> QuadBatch::inRunOrder() {
  if (!m_outOfTurn) return {m_quads.data(), m_quadCount};
  m_upload.clear();
  for (const Run& run : std::span(m_runs.data(), m_runCount)) {
    for (const auto [begin, end] : run.stretches) {
      m_upload.insert(m_upload.end(), m_quads.begin() + static_cast<ptrdiff_t>(begin),
                      m_quads.begin() + static_cast<ptrdiff_t>(end));
    }
  }
  return m_upload;
}

void QuadBatch::flush() {
  if (m_quadCount == 0) return;
  const std::span runs(m_runs.data(), m_runCount);
  fillBuffer(GL_ARRAY_BUFFER, inRunOrder(), GL_STREAM_DRAW);

  size_t first = 0;
  // `applyScissor` reads `m_scissor`, so each run's box is put there in turn and the caller's is
  // put back at the end.
  const Rect scissor = m_scissor;
  for (Run& run : runs) {
    m_scissor = run.scissor;
    applyScissor();
    if (run.shader != m_usedShader) {
      run.shader->use(m_surface);
      m_usedShader = run.shader;
    }
    if (run.storage != m_boundStorage || run.texture->needsUpload()) {
      run.texture->bind();
      m_boundStorage = run.storage;
    }
    size_t quads = 0;
    for (const auto [begin, end] : run.stretches) quads += end - begin;
    if (rasterizing) {
      const auto indexCount = static_cast<GLsizei>(quads * kTwoTriangles.size());
      // In bytes into the index buffer, where each quad has six indices of two bytes: a run after
      // 2 quads starts at 2 * 6 * 2 = 24.
      const auto offset = first * kTwoTriangles.size() * sizeof(GLushort);
      glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(offset));
      run.shader->drewWith(true);
    }
    ++m_drawCalls;
    first += quads;
    // Runs are kept for reuse, and one left with its texture would keep that alive while idle.
    run.texture = nullptr;
  }
  m_scissor = scissor;
  m_runCount = 0;
  m_quadCount = 0;
  m_outOfTurn = false;
  // The stretch belongs to a run no longer in use; a quad added to it would never be drawn.
  m_open = nullptr;
  m_textures.clear();
}

}  // namespace engine
