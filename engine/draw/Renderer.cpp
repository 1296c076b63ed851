#include "engine/draw/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "engine/draw/Shader.h"
#include "engine/draw/ShaderSources.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

constexpr GLuint kAllStencilBits = 0xFF;

bool isUpright(const Transform& transform) { return transform.b == 0 && transform.c == 0; }
bool isOnItsSide(const Transform& transform) { return transform.a == 0 && transform.d == 0; }

/// Just over a half is added so that two edges that meet at a half, give or take a rounding error,
/// go to the same pixel.
float nearestPixel(float coordinate) { return std::floor(coordinate + 0.51f); }
Vec2 nearestPixel(Vec2 point) { return {nearestPixel(point.x), nearestPixel(point.y)}; }

/// The same for a coordinate well within the range of an int, whose whole part is then quicker to
/// find than a float's in general. Only the sign of a zero may differ.
float nearestPixelNear(float coordinate) {
  const float shifted = coordinate + 0.51f;
  const auto whole = static_cast<float>(static_cast<int>(shifted));
  return whole > shifted ? whole - 1 : whole;
}

bool spansTexels(float pixels, float texels) { return std::abs(std::abs(pixels) - texels) < 0.01f; }

/// Field by field: a vertex put together first and then copied would be read back before it is
/// all written, which stalls. The texture coordinates are copied as bytes, which moves each pair
/// whole rather than one number at a time.
void writeVertex(QuadBatch::Vertex& vertex, Vec2 position, const Vec2& texCoord, Color color,
                 uint8_t look) {
  vertex.position = position;
  std::memcpy(&vertex.texCoord, &texCoord, sizeof(Vec2));
  vertex.color = color;
  vertex.look = look;
}

/// With the texture coordinates of the corners in the same order.
inline void writeQuad(QuadBatch::Quad& quad, Vec2 corner, Vec2 across, Vec2 up,
                      const std::array<Vec2, 4>& texCoords, Color color, uint8_t look) {
  writeVertex(quad[0], corner, texCoords[0], color, look);
  writeVertex(quad[1], corner + across, texCoords[1], color, look);
  writeVertex(quad[2], corner + across + up, texCoords[2], color, look);
  writeVertex(quad[3], corner + up, texCoords[3], color, look);
}

/// The four lines that cut a length into two borders and a middle.
std::array<float, 4> slices(float start, float length, float first, float last) {
  const float shrink = first + last > length ? length / (first + last) : 1;
  return {start, start + first * shrink, start + length - last * shrink, start + length};
}

inline Color vertexColor(Color tint, Blend blend) {
  Color color = tint.a == 255 ? tint : tint.premultiplied();
  // With premultiplied colours, light that covers nothing is added.
  if (blend == Blend::Additive) color.a = 0;
  return color;
}

Color vertexColor(const Paint& paint) { return vertexColor(paint.color, paint.blend); }

/// For the built-in program, which draws each vertex in its look.
uint8_t lookOf(const Paint& paint) {
  if (paint.shader) return paint.shader->look();
  return paint.grey ? shader_sources::kGreyLook : shader_sources::kPlainLook;
}

/// The whole pixels that `box` has in common with `within`.
Rect scissorOf(const Rect& box, const Rect& within) {
  if (!box.intersects(within)) return {};
  const Vec2 low = nearestPixel(
      Vec2{std::max(within.left(), box.left()), std::max(within.bottom(), box.bottom())});
  const Vec2 high =
      nearestPixel(Vec2{std::min(within.right(), box.right()), std::min(within.top(), box.top())});
  return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

Renderer::Renderer()
    : m_white(Picture::of(std::make_shared<Texture>(Image(1, 1, kWhite)))),
      m_whiteApart(Picture::of(Texture::apart(Image(1, 1, kWhite)))),
      m_normal(Shader::normal()) {}

Shader& Renderer::shaderOf(const Paint& paint) const {
  return paint.shader && paint.shader->look() == 0 ? *paint.shader : m_normal;
}

Transform Renderer::inPixels(const Transform& transform) const {
  // The stage is only stretched, so this is `m_toPixels * transform` with the terms that are
  // always zero left out.
  const float x = m_toPixels.a;
  const float y = m_toPixels.d;
  return {x * transform.a, y * transform.b,  x * transform.c,
          y * transform.d, x * transform.tx, y * transform.ty};
}

void Renderer::beginFrame(int width, int height) {
  m_width = std::max(width, 1);
  m_height = std::max(height, 1);
  const Size surface{static_cast<float>(m_width), static_cast<float>(m_height)};
  m_toPixels = {.a = surface.width / kStageSize.width, .d = surface.height / kStageSize.height};
  m_clips = {Clip{{{}, surface}}};

  glViewport(0, 0, m_width, m_height);
  m_batch.begin(surface);
  applyClip();
  m_batch.applyScissor();
  glClearColor(0, 0, 0, 1);
  if (m_batch.rasterizing) glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
  m_batch.flush();
  prepareAhead();
}

void Renderer::prepareAhead() {
  // The next frame's batch sets the program and the texture again before it draws.
  Texture::uploadAhead();
  Shader::buildAhead([this](Shader& shader) { m_batch.warm(shader); });
}

Image Renderer::readPixels() const {
  Image image(m_width, m_height);
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  for (int y = 0; y < m_height / 2; ++y) {
    std::ranges::swap_ranges(image.row(y), image.row(m_height - 1 - y));
  }
  for (Color& pixel : image.pixels()) pixel.a = 255;
  return image;
}

void Renderer::awaitDrawing() { glFinish(); }

bool Renderer::canShow(const Rect& box, const Transform& transform) const {
  return (m_toPixels * transform).apply(box).intersects(m_clips.back().scissor);
}

Rect Renderer::visibleBox(const Transform& transform) const {
  return (m_toPixels * transform).inverse().apply(m_clips.back().scissor);
}

inline bool Renderer::mayShow(Vec2 corner, Vec2 across, Vec2 up) const {
  const Size extent{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  const Rect covered{corner + (across + up) * 0.5f - extent.center(), extent};
  return m_scissorEdges.overlap(covered);
}

void Renderer::shape(QuadForm& form, const Texture& texture, const Rect& region,
                     const Transform& inPixels) {
  const Rect& box = form.m_box;
  form.m_known = true;
  form.m_turn = QuadForm::turnOf(inPixels);
  form.m_corner = {inPixels.a * box.origin.x + inPixels.c * box.origin.y,
                   inPixels.b * box.origin.x + inPixels.d * box.origin.y};
  const Vec2 across = Vec2{inPixels.a, inPixels.b} * box.size.width;
  const Vec2 up = Vec2{inPixels.c, inPixels.d} * box.size.height;
  form.m_across = across;
  form.m_up = up;
  form.m_extent = {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  form.m_toMiddle = (across + up) * 0.5f;
  form.m_fromMiddle = form.m_extent.center();
  form.m_snaps = (isUpright(inPixels) || isOnItsSide(inPixels)) &&
                 spansTexels(across.x + across.y, region.size.width) &&
                 spansTexels(up.x + up.y, region.size.height);
  form.m_mayHide = isUpright(inPixels) && texture.isOpaque();
  form.m_texCoords = texture.texCoordsOf(region, form.m_snaps);
}

inline bool Renderer::hidesClip(const Texture& texture, const Paint& paint, Blend blend,
                                const Transform& transform, Vec2 corner, Vec2 opposite) const {
  const Rect& scissor = m_clips.back().scissor;
  const auto [left, right] = std::minmax(corner.x, opposite.x);
  const auto [bottom, top] = std::minmax(corner.y, opposite.y);
  if (left > scissor.left() || right < scissor.right() || bottom > scissor.bottom() ||
      top < scissor.top()) {
    return false;
  }
  // A mask counts every quad that it draws.
  return isUpright(transform) && texture.isOpaque() && paint.color.a == 255 &&
         blend == Blend::Normal && !paint.shader && !m_drawingMask;
}

void Renderer::drawForm(const std::shared_ptr<Texture>& texture, const Rect& region,
                        const Paint& paint, Blend blend, QuadForm& form) {
  // The common case calls nothing until its end, so that it keeps all it needs in registers that
  // no call can change; the rest is done apart, and then this again.
  const Transform transform = inPixels(paint.transform);
  if (!form.fits(QuadForm::turnOf(transform)) || !form.hasColorFor(paint.color, blend) ||
      m_batch.isFull()) {
    return prepareAndDraw(texture, region, paint, blend, form);
  }
  Vec2 corner{form.m_corner.x + transform.tx, form.m_corner.y + transform.ty};
  const Rect covered{corner + form.m_toMiddle - form.m_fromMiddle, form.m_extent};
  if (!m_scissorEdges.overlap(covered)) return;
  // A quad that snaps is at its own size, no larger than a texture; since it may show, its corner
  // lies within that of the surface.
  if (form.m_snaps) corner = {nearestPixelNear(corner.x), nearestPixelNear(corner.y)};
  const bool hides = form.m_mayHide && hidesClip(*texture, paint, blend, transform, corner,
                                                 corner + form.m_across + form.m_up);
  writeQuad(m_batch.next(), corner, form.m_across, form.m_up, form.m_texCoords, form.m_color,
            lookOf(paint));
  m_batch.add(texture, shaderOf(paint), hides);
}

void Renderer::prepareAndDraw(const std::shared_ptr<Texture>& texture, const Rect& region,
                              const Paint& paint, Blend blend, QuadForm& form) {
  const Transform transform = inPixels(paint.transform);
  if (!form.fits(QuadForm::turnOf(transform))) shape(form, *texture, region, transform);
  if (!form.hasColorFor(paint.color, blend)) {
    form.m_color = vertexColor(paint.color, blend);
    form.m_tint = paint.color;
    form.m_blend = blend;
  }
  if (m_batch.isFull()) m_batch.flush();
  drawForm(texture, region, paint, blend, form);
}

void Renderer::drawRegion(const std::shared_ptr<Texture>& texture, const Rect& region,
                          const Rect& box, const Paint& paint, Snap snap) {
  const Transform transform = inPixels(paint.transform);
  if (snap == Snap::AtNaturalSize || !isUpright(transform)) {
    QuadForm form(box);
    return drawForm(texture, region, paint, paint.blend, form);
  }

  // Both edges of each side go to the nearest pixel.
  Vec2 corner = transform.apply(box.origin);
  Vec2 across = Vec2{transform.a, transform.b} * box.size.width;
  Vec2 up = Vec2{transform.c, transform.d} * box.size.height;
  if (!mayShow(corner, across, up)) return;

  const Vec2 opposite = nearestPixel(corner + across + up);
  corner = nearestPixel(corner);
  across.x = opposite.x - corner.x;
  up.y = opposite.y - corner.y;
  const bool exact = spansTexels(across.x + across.y, region.size.width) &&
                     spansTexels(up.x + up.y, region.size.height);
  const bool hides =
      hidesClip(*texture, paint, paint.blend, transform, corner, corner + across + up);
  writeQuad(m_batch.next(), corner, across, up, texture->texCoordsOf(region, exact),
            vertexColor(paint), lookOf(paint));
  m_batch.add(texture, shaderOf(paint), hides);
}

void Renderer::drawNineSlice(const Picture& picture, const Insets& insets, const Rect& box,
                             const Paint& paint) {
  if (!picture || box.size.width <= 0 || box.size.height <= 0) return;
  if (!canShow(box, paint.transform)) return;
  const Rect& region = picture.region;
  const auto xs = slices(box.left(), box.size.width, insets.left, insets.right);
  const auto us = slices(region.origin.x, region.size.width, insets.left, insets.right);
  const auto ys = slices(box.bottom(), box.size.height, insets.bottom, insets.top);
  const auto vs = slices(region.origin.y, region.size.height, insets.top, insets.bottom);

  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect piece{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
      if (piece.size.width <= 0 || piece.size.height <= 0) continue;
      // The texture's rows count from the top.
      const Rect source{{us[column], vs[2 - row]},
                        {us[column + 1] - us[column], vs[3 - row] - vs[2 - row]}};
      drawRegion(picture.texture, source, piece, paint, Snap::Always);
    }
  }
}

const Picture& Renderer::white() const {
  // On its page a fill joins the batches of small pictures. Until a picture needs that page, as
  // on a splash of colour and a large picture, a white of its own spares making a large texture.
  return m_white.texture->hasStorage() ? m_white : m_whiteApart;
}

void Renderer::fillRect(const Rect& box, const Paint& paint) { drawPicture(white(), box, paint); }

void Renderer::fillPolygon(std::span<const Vec2> corners, const Paint& paint) {
  const Transform transform = inPixels(paint.transform);
  const std::shared_ptr<Texture>& white = this->white().texture;
  const Size storage = white->storageSize();
  const Vec2 texCoord{(white->storageCorner().x + 0.5f) / storage.width,
                      (white->storageCorner().y + 0.5f) / storage.height};
  const auto vertex = [&](Vec2 corner) {
    return QuadBatch::Vertex{transform.apply(corner), texCoord, vertexColor(paint), lookOf(paint)};
  };
  // Triangles rather than a fan, so that a concave polygon covers each pixel once. Each is a quad
  // with its last corner twice.
  for (const Triangle& triangle : triangulate(corners)) {
    m_batch.add(
        white, shaderOf(paint),
        {vertex(triangle[0]), vertex(triangle[1]), vertex(triangle[2]), vertex(triangle[2])});
  }
}

void Renderer::pushClip(const Rect& box, const Transform& transform) {
  if (!isUpright(transform)) {
    pushClip([&] { fillRect(box, Paint{transform}); }, false);
    return;
  }
  // The batch draws each run in its own scissor box, so that none has to be drawn yet.
  const Clip outer = m_clips.back();
  m_clips.push_back({scissorOf((m_toPixels * transform).apply(box), outer.scissor), outer.stencil});
  clipBatch();
}

void Renderer::pushClip(const std::function<void()>& drawMask, bool inverted) {
  m_batch.flush();
  const Clip outer = m_clips.back();
  if (m_drawingMask) {
    // The stencil is in use: a mask inside a mask clips nothing.
    m_clips.push_back(outer);
    return;
  }

  m_drawingMask = true;
  m_batch.applyScissor();
  if (outer.stencil == 0 && m_batch.rasterizing) glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_EQUAL, outer.stencil, kAllStencilBits);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  if (inverted) {
    fillStencil();
    glStencilFunc(GL_EQUAL, outer.stencil + 1, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
  }
  drawMask();
  m_batch.flush();
  m_drawingMask = false;

  m_clips.push_back({outer.scissor, outer.stencil + 1});
  applyClip();
}

void Renderer::popClip() {
  const int inner = m_clips.back().stencil;
  m_clips.pop_back();
  if (m_clips.back().stencil == inner) return clipBatch();
  m_batch.flush();
  // The outermost mask leaves its marks behind: the next one clears them.
  if (const int outer = m_clips.back().stencil; outer != inner && outer != 0) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    fillStencil();
  }
  applyClip();
}

void Renderer::fillStencil() {
  fillRect({{}, kStageSize}, Paint{});
  m_batch.flush();
}

void Renderer::clipBatch() {
  const Rect& scissor = m_clips.back().scissor;
  m_scissorEdges = {scissor.left(), scissor.right(), scissor.bottom(), scissor.top()};
  m_batch.clip(scissor);
}

void Renderer::applyClip() {
  clipBatch();
  if (m_drawingMask) return;
  const int stencil = m_clips.back().stencil;

  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (stencil == 0) {
    glDisable(GL_STENCIL_TEST);
  } else {
    glStencilFunc(GL_EQUAL, stencil, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  }
}

}  // namespace engine
