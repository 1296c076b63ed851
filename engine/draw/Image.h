#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// Pixels in memory, row by row from the top, not premultiplied.
class Image {
 public:
  /// No picture file may be wider or higher.
  static constexpr int kMaxSide = 8192;

  /// A PNG or JPEG file. A missing or damaged one is reported and gives the placeholder.
  static Image load(std::string_view file);
  static std::optional<Image> decode(std::string_view bytes);
  /// The size that the header of a whole PNG or JPEG file states, without decoding it.
  static std::optional<Size> measure(std::string_view bytes);
  /// Whether the header of a PNG or JPEG file says that every pixel is opaque: a JPEG always, a PNG
  /// without an alpha channel or a transparent colour.
  static bool isOpaque(std::string_view bytes);
  /// Black, with one byte of opacity a pixel.
  static Image fromAlpha(int width, int height, std::span<const uint8_t> alpha);
  /// The chequered picture that stands for one that is missing.
  static Image placeholder();

  Image() = default;
  Image(int width, int height, Color color = kTransparent);

  int width() const { return m_width; }
  int height() const { return m_height; }
  Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

  Color& at(int x, int y) { return m_pixels[y * m_width + x]; }
  Color at(int x, int y) const { return m_pixels[y * m_width + x]; }
  std::span<Color> pixels() { return m_pixels; }
  std::span<const Color> pixels() const { return m_pixels; }
  std::span<Color> row(int y) { return pixels().subspan(y * m_width, m_width); }
  std::span<const Color> row(int y) const { return pixels().subspan(y * m_width, m_width); }

  /// Multiplies each pixel's colour by its opacity, as textures hold it.
  void premultiply();
  bool isOpaque() const;

  /// `path` is one of the file system. False when it cannot be written.
  bool savePng(const std::string& path) const;

  friend bool operator==(const Image&, const Image&) = default;

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<Color> m_pixels;
};

}  // namespace engine
