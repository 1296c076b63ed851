#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/GlObject.h"
#include "engine/draw/Image.h"
#include "engine/draw/TexturePage.h"

namespace engine {

class PendingImage;

/// Pixels to draw with. Those of a file, once decoded, reach OpenGL a band of rows at a time at the
/// ends of frames, as far as each frame's budget allows, if their room there is made: the page that
/// they share with others, or a texture of their own. What is left they reach when they are first
/// drawn, which also makes their room if need be. Other pixels reach OpenGL when they are first
/// drawn. All do again after the context was rebuilt; nothing else needs a context. A small
/// texture lives on a page so that the pictures of a screen are drawn together.
class Texture {
 public:
  /// Bytes of pixels that a frame gives OpenGL ahead of their first draw.
  static constexpr size_t kUploadBudget = 256 * 1024;

  /// While one lives, the pictures that are loaded have their room made at the end of the frame,
  /// rather than at their first draw: the dearest part of an upload, new pages most of all, then
  /// falls to the frame that builds a screen, and not to one that it shows later.
  class RoomAhead {
   public:
    RoomAhead() { ++s_depth; }
    ~RoomAhead() { --s_depth; }
    RoomAhead(const RoomAhead&) = delete;
    RoomAhead& operator=(const RoomAhead&) = delete;

   private:
    friend class Texture;
    static inline int s_depth = 0;
  };

  /// Makes the room that `RoomAhead` asked for since the last call, and then gives OpenGL, in the
  /// order they were loaded, rows of the pictures that are decoded and have their room, until the
  /// uploads of this frame reach the budget. Called at the end of a frame, with its context
  /// current; it binds textures. Returns the bytes that the frame gave, those of its draws
  /// included.
  static size_t uploadAhead(size_t budget = kUploadBudget);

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
    return m_object.name() == 0 || m_lacksRows;
  }
  /// Whether OpenGL holds the texture that it lies on already, so that drawing it makes none.
  bool hasStorage() const { return m_page ? !m_page->isLost() : m_object.name() != 0; }
  /// Whether pixels were changed since it was last bound. Of all that `needsUpload` asks, only
  /// this can change between two of its quads in a frame.
  bool hasChangedPixels() const { return m_staleEnd != 0; }
  /// The OpenGL texture that holds the pixels; textures with the same one can be drawn together.
  const void* storage() const {
    return m_page ? static_cast<const void*>(m_page.get()) : static_cast<const void*>(this);
  }
  /// The size of that texture, and where in it this one's upper left pixel is. Neither changes in
  /// the texture's life, so what is worked out from them may be kept.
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
  /// Where the corners of a region of it lie in the storage, in the order of a quad's: from the
  /// lower left, anticlockwise. Unless `exact`, when texels fall on pixels, an edge inside the
  /// texture, or any edge of one that `insetsEdges`, retreats by half a texel.
  std::array<Vec2, 4> texCoordsOf(const Rect& region, bool exact) const;
  /// Whether every pixel is known to be opaque, from the file's header or the pixels given.
  bool isOpaque() const { return m_opaque; }

 private:
  struct Alpha {};
  struct Apart {};
  Texture(Apart, Image image);
  Texture(Alpha, int width, int height, std::vector<uint8_t> alpha);

  /// A texture of its own, bound, with the pixels of all `rows` from the top.
  void create(int rows);
  /// Binds the page or the texture of its own, making it first if need be.
  void bindRoom();
  bool hasRoom() const;
  /// Pixels as the texture holds them.
  Image premultipliedPixels() const;
  /// Up to `rows` more rows of a file's pixels, their frame included, or all of other pixels.
  /// The page must be bound.
  void writeToPage(int rows);
  /// Up to `rows` more rows of a file's pixels, to the texture of its own, which must be bound.
  void giveFileRows(int rows);
  /// Decoded now, or again after the context was rebuilt.
  const std::optional<Image>& filePixels();
  /// Once OpenGL has all of a file's pixels.
  void finishFile();
  /// Whether a file's pixels are decoded, and OpenGL still lacks some.
  bool isReadyAhead() const;
  /// Gives OpenGL about as many bytes of a decoded file's pixels, at least a row if `isFirst`.
  void uploadSome(size_t bytes, bool isFirst);

  Size m_size;
  std::string m_file;
  std::string m_fileBytes;
  bool m_opaque = false;
  /// From loading until OpenGL has all the pixels.
  std::shared_ptr<PendingImage> m_pending;
  /// Of a file's pixels, framed for a page, the rows given to OpenGL so far, while it lacks some.
  int m_rowsGiven = 0;
  /// Whether the texture of its own has room for a file's pixels but lacks some.
  bool m_lacksRows = false;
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
  /// Of the page when this texture was written to it whole.
  int m_pageGeneration = 0;
  /// Of the page when the first of `m_rowsGiven` were written to it.
  int m_givenGeneration = 0;
};

}  // namespace engine
