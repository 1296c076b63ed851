#include "engine/draw/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/Files.h"
#include "engine/draw/FileCache.h"
#include "engine/draw/PendingImage.h"
#include "engine/draw/TexturePage.h"

namespace engine {
namespace {

void upload(const Image& image) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image.pixels().data());
}

/// The placeholder, stretched to a size.
Image placeholderOf(Size size) {
  const Image placeholder = Image::placeholder();
  Image image(static_cast<int>(size.width), static_cast<int>(size.height));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.at(x, y) = placeholder.at(x * placeholder.width() / image.width(),
                                      y * placeholder.height() / image.height());
    }
  }
  image.premultiply();
  return image;
}

}  // namespace

std::shared_ptr<Texture> Texture::load(std::string_view file) {
  static FileCache<Texture> cache;
  return cache.get(file, [file] {
    auto bytes = Files::read(file);
    if (const auto size = bytes ? Image::measure(*bytes) : std::nullopt) {
      return std::make_shared<Texture>(file, std::move(*bytes), *size);
    }
    Content::report(file, bytes ? "damaged picture" : "missing picture");
    auto placeholder = std::make_shared<Texture>(Image::placeholder());
    placeholder->m_file = file;
    return placeholder;
  });
}

std::shared_ptr<Texture> Texture::alphaOnly(int width, int height, std::vector<uint8_t> alpha) {
  return std::shared_ptr<Texture>(new Texture(Alpha{}, width, height, std::move(alpha)));
}

std::shared_ptr<Texture> Texture::apart(Image image) {
  return std::shared_ptr<Texture>(new Texture(Apart{}, std::move(image)));
}

Texture::Texture(Apart, Image image) : m_size(image.size()), m_pixels(std::move(image)) {
  m_pixels.premultiply();
}

Texture::Texture(Image image) : m_size(image.size()), m_pixels(std::move(image)) {
  m_pixels.premultiply();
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
      m_pending(PendingImage::start(m_fileBytes)) {
  if (auto place =
          TexturePage::reserve(static_cast<int>(size.width), static_cast<int>(size.height))) {
    m_page = std::move(place->page);
    m_pageLeft = place->left;
    m_pageTop = place->top;
  }
}

Texture::~Texture() {
  if (m_page) {
    m_page->release(m_pageLeft, m_pageTop, static_cast<int>(m_size.width),
                    static_cast<int>(m_size.height));
  }
}

void Texture::update(const Image& patch, int left, int top) {
  const int right = std::min(left + patch.width(), m_pixels.width());
  const int bottom = std::min(top + patch.height(), m_pixels.height());
  const int firstRow = std::max(top, 0);
  if (firstRow >= bottom) return;
  for (int y = firstRow; y < bottom; ++y) {
    for (int x = std::max(left, 0); x < right; ++x) {
      m_pixels.at(x, y) = patch.at(x - left, y - top).premultiplied();
    }
  }
  m_staleBegin = m_staleEnd == 0 ? firstRow : std::min(m_staleBegin, firstRow);
  m_staleEnd = std::max(m_staleEnd, bottom);
}

void Texture::bind() {
  if (m_page) {
    m_page->bind();
    if (m_staleEnd != 0 || m_pageGeneration != m_page->generation()) writeToPage();
  } else if (m_object.name() == 0) {
    create();
  } else {
    glBindTexture(GL_TEXTURE_2D, m_object.name());
    if (m_staleEnd == 0) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleBegin, m_pixels.width(), m_staleEnd - m_staleBegin,
                    GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.row(m_staleBegin).data());
  }
  m_staleEnd = 0;
}

Image Texture::premultipliedPixels() const {
  if (m_alpha.empty()) return m_pixels;
  Image image(static_cast<int>(m_size.width), static_cast<int>(m_size.height));
  auto pixel = image.pixels().begin();
  for (const uint8_t alpha : m_alpha) *pixel++ = {alpha, alpha, alpha, alpha};
  return image;
}

void Texture::writeToPage() {
  m_pageGeneration = m_page->generation();
  if (m_fileBytes.empty()) return m_page->write(premultipliedPixels(), m_pageLeft, m_pageTop);
  const auto pending = m_pending ? std::move(m_pending) : PendingImage::start(m_fileBytes);
  const auto& image = pending->get();
  if (image && image->size() == m_size) return m_page->write(*image, m_pageLeft, m_pageTop);
  Content::report(m_file, "damaged picture");
  m_page->write(placeholderOf(m_size), m_pageLeft, m_pageTop);
}

void Texture::create() {
  GLuint name = 0;
  glGenTextures(1, &name);
  m_object.reset(name, [](GLuint texture) { glDeleteTextures(1, &texture); });
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (m_fileBytes.empty()) {
    upload(premultipliedPixels());
  } else {
    uploadFile();
  }
}

void Texture::uploadFile() {
  // The pixels are not kept, so a rebuilt context has them decoded again.
  const auto pending = m_pending ? std::move(m_pending) : PendingImage::start(m_fileBytes);
  if (const auto& image = pending->get()) return upload(*image);
  Content::report(m_file, "damaged picture");
  upload(Image::placeholder());
}

}  // namespace engine
