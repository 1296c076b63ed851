#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/GlObject.h"
#include "engine/draw/Image.h"
#include "engine/draw/TexturePage.h"

namespace engine {

class PendingImage;

/// Pixels to draw with. They reach OpenGL when they are first drawn, and again after the context
/// was rebuilt; nothing else needs a context. A small texture lives on a page that it shares with
/// others, so that they are drawn together.
class Texture {
 public:
  /// Through the cache. Only the file's header is looked at now; the rest is decoded in the
  /// background. A missing or damaged file is reported and looks like `Image::placeholder`.
  static std::shared_ptr<Texture> load(std::string_view file);
  /// White, with the opacity of each pixel, row by row from the top; it keeps one byte a pixel.
  static std::shared_ptr<Texture> alphaOnly(int width, int height, std::vector<uint8_t> alpha);

  /// On a texture of its own rather than on a page.
  static std::shared_ptr<Texture> apart(Image image);

  explicit Texture(Image image);
  /// From the bytes of a picture file whose header states `size`.
  Texture(std::string_view file, std::string bytes, Size size);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  Size size() const { return m_size; }
  /// The name that it was loaded by; empty when it was made from pixels.
  const std::string& file() const { return m_file; }

  /// For a texture made from pixels: replaces those from (left, top) on, as far as they fit.
  void update(const Image& patch, int left = 0, int top = 0);

  // For the renderer.

  /// Makes it the current texture, giving OpenGL what pixels it lacks.
  void bind();
  /// Whether `bind` has pixels to give OpenGL, even if the texture is current already.
  bool needsUpload() const {
    if (m_staleEnd != 0) return true;
    if (m_page) return m_page->isLost() || m_pageGeneration != m_page->generation();
    return m_object.name() == 0;
  }
  /// Whether OpenGL holds the texture that it lies on already, so that drawing it makes none.
  bool hasStorage() const { return m_page ? !m_page->isLost() : m_object.name() != 0; }
  /// The OpenGL texture that holds the pixels; textures with the same one can be drawn together.
  const void* storage() const {
    return m_page ? static_cast<const void*>(m_page.get()) : static_cast<const void*>(this);
  }
  /// The size of that texture, and where in it this one's upper left pixel is.
  Size storageSize() const {
    constexpr auto kSide = static_cast<float>(TexturePage::kSide);
    return m_page ? Size{kSide, kSide} : m_size;
  }
  Vec2 storageCorner() const {
    return m_page ? Vec2{static_cast<float>(m_pageLeft), static_cast<float>(m_pageTop)} : Vec2{};
  }
  /// Whether a stretched drawing keeps half a texel inside every edge, as a part of a larger
  /// texture does; true for letters.
  bool insetsEdges() const { return !m_alpha.empty(); }

 private:
  struct Alpha {};
  struct Apart {};
  Texture(Apart, Image image);
  Texture(Alpha, int width, int height, std::vector<uint8_t> alpha);

  void create();
  void uploadFile();
  /// Pixels as the texture holds them.
  Image premultipliedPixels() const;
  void writeToPage();

  Size m_size;
  std::string m_file;
  std::string m_fileBytes;
  /// From loading to the first draw.
  std::shared_ptr<PendingImage> m_pending;
  /// Premultiplied; empty for a texture from a file or of opacities.
  Image m_pixels;
  /// For a white texture, row by row.
  std::vector<uint8_t> m_alpha;
  /// The rows that OpenGL has yet to be given.
  int m_staleBegin = 0;
  int m_staleEnd = 0;
  GlObject m_object;

  std::shared_ptr<TexturePage> m_page;
  int m_pageLeft = 0;
  int m_pageTop = 0;
  /// Of the page when this texture was written to it.
  int m_pageGeneration = 0;
};

}  // namespace engine
