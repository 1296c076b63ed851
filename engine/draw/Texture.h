#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/GlObject.h"
#include "engine/draw/Image.h"

namespace engine {

class PendingImage;

/// Pixels to draw with. They reach OpenGL when they are first drawn, and again after the context
/// was rebuilt; nothing else needs a context.
class Texture {
 public:
  /// Through the cache. Only the file's header is looked at now; the rest is decoded in the
  /// background. A missing or damaged file is reported and looks like `Image::placeholder`.
  static std::shared_ptr<Texture> load(std::string_view file);

  explicit Texture(Image image);
  /// From the bytes of a picture file whose header states `size`.
  Texture(std::string_view file, std::string bytes, Size size);

  Size size() const { return m_size; }
  /// The name that it was loaded by; empty when it was made from pixels.
  const std::string& file() const { return m_file; }

  /// For a texture made from pixels: replaces those from (left, top) on, as far as they fit.
  void update(const Image& patch, int left = 0, int top = 0);

  /// For the renderer: makes it the current texture.
  void bind();
  /// Whether `bind` has pixels to give OpenGL, even if the texture is current already.
  bool needsUpload() const { return m_object.name() == 0 || m_staleEnd != 0; }

 private:
  void create();
  void uploadFile();

  Size m_size;
  std::string m_file;
  std::string m_fileBytes;
  /// From loading to the first draw.
  std::shared_ptr<PendingImage> m_pending;
  /// Premultiplied; empty for a texture from a file.
  Image m_pixels;
  /// The rows that OpenGL has yet to be given.
  int m_staleBegin = 0;
  int m_staleEnd = 0;
  GlObject m_object;
};

}  // namespace engine
