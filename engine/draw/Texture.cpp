/*
 * Brings pixels from files and from memory to OpenGL, on shared pages or on textures of their own.
 * Loading a file starts its decoding; `uploadAhead` then hands over bands of rows frame by frame,
 * and `bind` gives whatever is still missing at once. Both go on from the same count of rows
 * given, so a picture may be drawn halfway through. For a rebuilt context, pixels from memory are
 * kept, while a file keeps only its bytes and is decoded again.
 */
#include "engine/draw/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/Files.h"
#include "engine/draw/FileCache.h"
#include "engine/draw/PendingImage.h"
#include "engine/draw/TexturePage.h"

namespace engine {
namespace {

// Stands for all that is left; it must be cut to the remaining rows before anything is added to
// it, or the sum overflows.
constexpr int kAllRows = std::numeric_limits<int>::max();

/// Bytes of pixels given to OpenGL in the frame under way.
size_t& givenThisFrame() {
  static size_t bytes = 0;
  return bytes;
}

void countGiven(int width, int rows) {
  givenThisFrame() += static_cast<size_t>(width) * static_cast<size_t>(rows) * sizeof(Color);
}

// Goes to the texture that is bound, and replaces its storage along with its size.
void upload(const Image& image) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image.pixels().data());
  countGiven(image.width(), image.height());
}

/// The textures from files that OpenGL may not have yet, the oldest first.
std::vector<std::weak_ptr<Texture>>& waiting() {
  // Weak, so that waiting for an upload keeps no texture alive; `uploadAhead` drops the expired
  // ones.
  static std::vector<std::weak_ptr<Texture>> textures;
  return textures;
}

/// Those of them that are to have their room at the end of the frame.
std::vector<std::weak_ptr<Texture>>& roomless() {
  static std::vector<std::weak_ptr<Texture>> textures;
  return textures;
}

/// The placeholder, stretched to a size.
Image placeholderOf(Size size) {
  const Image placeholder = Image::placeholder();
  Image image(static_cast<int>(size.width), static_cast<int>(size.height));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Takes the nearest pixel, multiplying before the division: a side of 2 stretched to 4 reads
      // 0, 0, 1, 1.
      image.at(x, y) = placeholder.at(x * placeholder.width() / image.width(),
                                      y * placeholder.height() / image.height());
    }
  }
  image.premultiply();
  return image;
}

struct Span {
  float from;
  float to;
};

/// The texture coordinates of a region along one axis, for a texture that lies from `corner` on in
/// one of `storageLength` texels. Unless texels fall exactly on pixels, an edge inside the texture,
/// or any edge when `inset`, retreats by half a texel, so that filtering takes nothing from beyond
/// it.
Span textureSpan(float start, float length, float textureLength, bool exact, bool inset,
                 float corner, float storageLength) {
  // At most half the length, so that a thin region shrinks to its middle instead of turning inside
  // out. A region from 10 to 30 in a texture of 64 becomes 10.5 to 29.5.
  const float retreat = exact ? 0 : std::min(0.5f, length / 2);
  const float from = start > 0 || inset ? start + retreat : start;
  const float to =
      start + length < textureLength || inset ? start + length - retreat : start + length;
  return {(corner + from) / storageLength, (corner + to) / storageLength};
}

}  // namespace

std::shared_ptr<Texture> Texture::load(std::string_view file) {
  static FileCache<Texture> cache;
  auto loaded = cache.get(file, [file] {
    auto bytes = Files::read(file);
    if (const auto size = bytes ? Image::measure(*bytes) : std::nullopt) {
      auto texture = std::make_shared<Texture>(file, std::move(*bytes), *size);
      waiting().push_back(texture);
      return texture;
    }
    Content::report(file, bytes ? "damaged picture" : "missing picture");
    auto placeholder = std::make_shared<Texture>(Image::placeholder());
    // Its file bytes stay empty, so everything below treats it as made from pixels: it is not
    // decoded and joins neither list.
    placeholder->m_file = file;
    return placeholder;
  });
  // Outside the loader, so that a picture already in the cache gets its room too. Being listed
  // twice does no harm: the second time its room is merely bound.
  if (RoomAhead::s_depth > 0 && !loaded->m_fileBytes.empty()) roomless().push_back(loaded);
  return loaded;
}

size_t Texture::uploadAhead(size_t budget) {
  // Rooms come first, because the loop below passes over textures without one.
  for (const auto& weak : std::exchange(roomless(), {})) {
    if (const auto texture = weak.lock()) texture->bindRoom();
  }
  size_t& given = givenThisFrame();
  std::erase_if(waiting(), [&](const std::weak_ptr<Texture>& weak) {
    const auto texture = weak.lock();
    // Gone, or already given whole by a draw.
    if (!texture || !texture->needsUpload()) return true;
    // `given` includes what the frame's draws uploaded, and being below the budget keeps the
    // unsigned subtraction from wrapping.
    if (given < budget && texture->hasRoom() && texture->isReadyAhead()) {
      texture->uploadSome(budget - given, given == 0);
    }
    return !texture->needsUpload();
  });
  // Starts the count for the next frame at zero.
  return std::exchange(given, 0);
}

std::shared_ptr<Texture> Texture::alphaOnly(int width, int height, std::vector<uint8_t> alpha) {
  // `new`, as `std::make_shared` cannot reach a private constructor.
  return std::shared_ptr<Texture>(new Texture(Alpha{}, width, height, std::move(alpha)));
}

std::shared_ptr<Texture> Texture::apart(Image image) {
  return std::shared_ptr<Texture>(new Texture(Apart{}, std::move(image)));
}

Texture::Texture(Apart, Image image)
    : m_size(image.size()), m_opaque(image.isOpaque()), m_pixels(std::move(image)) {
  m_pixels.premultiply();
}

// Members are initialised in the order of their declaration, so the size and opacity are read
// before the image is moved into `m_pixels`.
Texture::Texture(Image image)
    : m_size(image.size()), m_opaque(image.isOpaque()), m_pixels(std::move(image)) {
  m_pixels.premultiply();
  // Decided once for the texture's life: without a place `m_page` stays null, and every later step
  // takes the branch for a texture of its own.
  if (auto place = TexturePage::reserve(m_pixels.width(), m_pixels.height())) {
    m_page = std::move(place->page);
    m_pageLeft = place->left;
    m_pageTop = place->top;
  }
}

Texture::Texture(Alpha, int width, int height, std::vector<uint8_t> alpha)
    : m_size{static_cast<float>(width), static_cast<float>(height)}, m_alpha(std::move(alpha)) {
  if (auto place = TexturePage::reserve(width, height)) {
    m_page = std::move(place->page);
    m_pageLeft = place->left;
    m_pageTop = place->top;
  }
}

Texture::Texture(std::string_view file, std::string bytes, Size size)
    : m_size(size),
      m_file(file),
      m_fileBytes(std::move(bytes)),
      m_opaque(Image::isOpaque(m_fileBytes)) {
  // The place is reserved before decoding starts, since a page needs the pixels laid out with a
  // frame.
  if (auto place =
          TexturePage::reserve(static_cast<int>(size.width), static_cast<int>(size.height))) {
    m_page = std::move(place->page);
    m_pageLeft = place->left;
    m_pageTop = place->top;
  }
  m_pending = PendingImage::start(
      m_fileBytes, m_page ? PendingImage::Layout::Framed : PendingImage::Layout::Plain);
}

Texture::~Texture() {
  if (m_page) {
    // Gives back the place with the position and size it was reserved with.
    m_page->release(m_pageLeft, m_pageTop, static_cast<int>(m_size.width),
                    static_cast<int>(m_size.height));
  }
}

void Texture::update(const Image& patch, int left, int top) {
  const int right = std::min(left + patch.width(), m_pixels.width());
  const int bottom = std::min(top + patch.height(), m_pixels.height());
  // What juts out is cut off: a patch at row -2 starts with its own row 2.
  const int firstRow = std::max(top, 0);
  if (firstRow >= bottom) return;
  // Opacity can only be lost here; an opaque patch does not show that the rest is opaque.
  m_opaque = m_opaque && patch.isOpaque();
  for (int y = firstRow; y < bottom; ++y) {
    for (int x = std::max(left, 0); x < right; ++x) {
      m_pixels.at(x, y) = patch.at(x - left, y - top).premultiplied();
    }
  }
  // An end of 0 means that no rows are stale, and `m_staleBegin` then has no meaning. Otherwise
  // one range covers all changes: rows 2 to 4 and then 10 to 12 give 2 to 12, the end not
  // included.
  m_staleBegin = m_staleEnd == 0 ? firstRow : std::min(m_staleBegin, firstRow);
  m_staleEnd = std::max(m_staleEnd, bottom);
}

void Texture::bind() {
  if (m_page) {
    m_page->bind();
    // On a page, changed pixels are written whole again, not just their stale rows.
    if (m_staleEnd != 0 || m_pageGeneration != m_page->generation()) writeToPage(kAllRows);
  } else if (m_object.name() == 0) {
    create(kAllRows);
  } else {
    glBindTexture(GL_TEXTURE_2D, m_object.name());
    if (m_lacksRows) {
      giveFileRows(kAllRows);
    } else if (m_staleEnd != 0) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleBegin, m_pixels.width(),
                      m_staleEnd - m_staleBegin, GL_RGBA, GL_UNSIGNED_BYTE,
                      m_pixels.row(m_staleBegin).data());
      countGiven(m_pixels.width(), m_staleEnd - m_staleBegin);
    }
  }
  // Cleared last, because the branches above read the range; each of them has given the changed
  // rows by now.
  m_staleEnd = 0;
}

bool Texture::hasRoom() const { return m_page ? !m_page->isLost() : m_object.name() != 0; }

void Texture::bindRoom() {
  if (m_page) return m_page->bind();
  // Zero rows make only the storage for a file's picture; its pixels follow in bands.
  if (m_object.name() == 0) return create(0);
  glBindTexture(GL_TEXTURE_2D, m_object.name());
}

bool Texture::isReadyAhead() const {
  return !m_fileBytes.empty() && m_pending && m_pending->isDone();
}

void Texture::uploadSome(size_t bytes, bool isFirst) {
  const auto& pixels = m_pending->get();
  // A picture that failed to decode counts as one row of the whole budget, so that the call goes
  // on to report it and put the placeholder in.
  const size_t rowBytes = pixels ? pixels->width() * sizeof(Color) : bytes;
  const size_t rows = std::min<size_t>(bytes / rowBytes, kAllRows);
  // With 62144 bytes left and 1024 a row, 60 rows go. When not even one fits, the picture waits,
  // unless nothing was given in this frame yet: then one row goes, so that very wide pictures
  // still get done.
  if (rows == 0 && !isFirst) return;
  bindRoom();
  const int count = std::max(static_cast<int>(rows), 1);
  m_page ? writeToPage(count) : giveFileRows(count);
}

Image Texture::premultipliedPixels() const {
  if (m_alpha.empty()) return m_pixels;
  Image image(static_cast<int>(m_size.width), static_cast<int>(m_size.height));
  auto pixel = image.pixels().begin();
  // White premultiplied by its opacity has that opacity in all four channels.
  for (const uint8_t alpha : m_alpha) *pixel++ = {alpha, alpha, alpha, alpha};
  return image;
}

const std::optional<Image>& Texture::filePixels() {
  // The pixels are not kept, so a rebuilt context has them decoded again.
  if (!m_pending) {
    m_pending = PendingImage::start(
        m_fileBytes, m_page ? PendingImage::Layout::Framed : PendingImage::Layout::Plain);
  }
  return m_pending->get();
}

void Texture::writeToPage(int rows) {
  const int generation = m_page->generation();
  if (m_fileBytes.empty()) {
    m_pageGeneration = generation;
    m_page->write(premultipliedPixels(), m_pageLeft, m_pageTop);
    countGiven(static_cast<int>(m_size.width), static_cast<int>(m_size.height));
    return;
  }
  // Rows written to an earlier generation of the page do not count for this one, so the picture
  // starts again from its top.
  if (m_givenGeneration != generation) {
    m_rowsGiven = 0;
    m_givenGeneration = generation;
  }
  const auto& framed = filePixels();
  constexpr auto kFrame = static_cast<float>(TexturePage::kFrame);
  // The place was reserved for the size in the header; an image of another size would not fit it,
  // so the placeholder is stretched to that size instead.
  if (!framed || framed->size() != Size{m_size.width + kFrame, m_size.height + kFrame}) {
    Content::report(m_file, "damaged picture");
    m_page->write(placeholderOf(m_size), m_pageLeft, m_pageTop);
    return finishFile();
  }
  // For 100 rows with 60 given, a band of 64 ends at 100.
  const int end = m_rowsGiven + std::min(rows, framed->height() - m_rowsGiven);
  m_page->writeFramed(*framed, m_pageLeft, m_pageTop, m_rowsGiven, end);
  countGiven(framed->width(), end - m_rowsGiven);
  m_rowsGiven = end;
  if (end == framed->height()) finishFile();
}

void Texture::create(int rows) {
  GLuint name = 0;
  glGenTextures(1, &name);
  m_object.reset(name, [](GLuint texture) { glDeleteTextures(1, &texture); });
  glBindTexture(GL_TEXTURE_2D, name);
  // OpenGL ES 2.0 samples textures whose sides are not powers of two only with clamped edges and
  // without mipmaps, which the default filter would ask for.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (m_fileBytes.empty()) return upload(premultipliedPixels());
  m_rowsGiven = 0;
  // Keeps `needsUpload` true until `finishFile`, however many bands that takes.
  m_lacksRows = true;
  // Skips the empty storage below, as a whole upload makes its own.
  if (rows == kAllRows) return giveFileRows(rows);
  const auto width = static_cast<GLsizei>(m_size.width);
  const auto height = static_cast<GLsizei>(m_size.height);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  if (rows > 0) giveFileRows(rows);
}

void Texture::giveFileRows(int rows) {
  const auto& image = filePixels();
  if (!image) {
    Content::report(m_file, "damaged picture");
    upload(Image::placeholder());
    return finishFile();
  }
  // Whole, also when it is not of the size that its header states.
  if ((m_rowsGiven == 0 && rows >= image->height()) || image->size() != m_size) {
    // Replaces storage made at the stated size. Texture coordinates are fractions, so they span
    // the image whatever its real size.
    upload(*image);
    return finishFile();
  }
  const int end = m_rowsGiven + std::min(rows, image->height() - m_rowsGiven);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_rowsGiven, image->width(), end - m_rowsGiven, GL_RGBA,
                  GL_UNSIGNED_BYTE, image->row(m_rowsGiven).data());
  countGiven(image->width(), end - m_rowsGiven);
  m_rowsGiven = end;
  if (end == image->height()) finishFile();
}

void Texture::finishFile() {
  // The generation is noted only once all rows are there; until then the texture still counts as
  // needing an upload.
  if (m_page) m_pageGeneration = m_page->generation();
  m_rowsGiven = 0;
  m_lacksRows = false;
  // The decoded pixels are given up; `filePixels` starts from the file's bytes if they are needed
  // again.
  PendingImage::drop(std::move(m_pending));
}

std::array<Vec2, 4> Texture::texCoordsOf(const Rect& region, bool exact) const {
  const Size storage = storageSize();
  const Vec2 corner = storageCorner();
  const bool inset = insetsEdges();
  const Span u = textureSpan(region.origin.x, region.size.width, m_size.width, exact, inset,
                             corner.x, storage.width);
  const Span v = textureSpan(region.origin.y, region.size.height, m_size.height, exact, inset,
                             corner.y, storage.height);
  // Rows are stored from the top down, so the lower corners of the quad take the larger v.
  return {{{u.from, v.to}, {u.to, v.to}, {u.to, v.from}, {u.from, v.from}}};
}

}  // namespace engine
