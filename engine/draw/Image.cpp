/*
 * Loads, inspects and makes pictures in memory. Decoding first measures the file from its header,
 * which settles the format and refuses files that are cut short or too large before a decoder
 * runs. The quick decoder is then tried, and the general one for the format takes what it
 * declines. Loading replaces a failure at either stage with the chequered placeholder, so callers
 * get a picture in any case.
 */
#include "engine/draw/Image.h"

#include <algorithm>

#include "engine/Content.h"
#include "engine/Files.h"
#include "engine/draw/PictureFiles.h"
#include "engine/draw/PngDecoder.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
static_assert(sizeof(Color) == 4,
              "pixels are handed to the picture libraries and OpenGL as they lie in memory");

/// Bytes beyond the end count as absent.
uint32_t bigEndian(std::string_view bytes, size_t offset, size_t length) {
  uint32_t value = 0;
  // The offset is held to the end because substr throws beyond it. Of a field cut short, the bytes
  // present form the value: 01 02 gives 258 even if four were asked for.
  for (const char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
    value = value << 8 | static_cast<uint8_t>(byte);
  }
  return value;
}

std::optional<Size> sizeWithinLimit(uint32_t width, uint32_t height) {
  // Checked while still unsigned, so a huge stated size cannot turn negative. A side of 8192
  // passes, 8193 does not.
  if (std::min(width, height) == 0 || std::max(width, height) > Image::kMaxSide) return {};
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> measurePng(std::string_view bytes) {
  constexpr size_t kWidthOffset = 16;
  constexpr size_t kHeightOffset = 20;
  // The closing chunk's name is missing from a file that was cut off, which is refused here
  // without decoding it.
  if (bytes.rfind("IEND") == std::string_view::npos) return {};
  return sizeWithinLimit(bigEndian(bytes, kWidthOffset, 4), bigEndian(bytes, kHeightOffset, 4));
}

bool isOpaquePng(std::string_view bytes) {
  constexpr size_t kColourTypeOffset = 25;
  constexpr uint32_t kGrey = 0;
  constexpr uint32_t kColour = 2;
  constexpr uint32_t kPalette = 3;
  const uint32_t type = bigEndian(bytes, kColourTypeOffset, 1);
  // The remaining colour types carry an alpha channel.
  if (type != kGrey && type != kColour && type != kPalette) return false;
  // A chunk is its length, its name, its data and a checksum of four bytes; transparency comes
  // before the pixels.
  constexpr size_t kFirstChunk = 8;
  constexpr size_t kChunkFrame = 12;
  // The stated length covers the data alone, so the frame is added: a header chunk of 13 bytes at
  // 8 leads to the next chunk at 8 + 12 + 13 = 33.
  for (size_t at = kFirstChunk; at + kChunkFrame <= bytes.size();
       at += kChunkFrame + bigEndian(bytes, at, 4)) {
    const std::string_view name = bytes.substr(at + 4, 4);
    if (name == "tRNS") return false;
    if (name == "IDAT") return true;
  }
  return false;
}

std::optional<Size> measureJpeg(std::string_view bytes) {
  constexpr uint32_t kBaselineFrame = 0xFFC0;
  constexpr uint32_t kProgressiveFrame = 0xFFC2;
  constexpr auto kEndOfImage = "\xFF\xD9"sv;
  if (bytes.rfind(kEndOfImage) == std::string_view::npos) return {};
  // A segment is a marker and a length of two bytes each; a frame's goes on with the precision
  // (one byte), the height and the width.
  for (size_t at = 2; at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = bigEndian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      // The height comes first in the file, at 5, and the width at 7, so they are read in reverse.
      return sizeWithinLimit(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
    }
  }
  return {};
}

}  // namespace

Image::Image(int width, int height, Color color)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, color) {}

Image Image::load(std::string_view file) {
  const auto bytes = Files::read(file);
  if (auto image = bytes ? decode(*bytes) : std::nullopt) return std::move(*image);
  Content::report(file, bytes ? "damaged picture" : "missing picture");
  return placeholder();
}

std::optional<Size> Image::measure(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n"sv)) return measurePng(bytes);
  if (bytes.starts_with("\xFF\xD8"sv)) return measureJpeg(bytes);
  return std::nullopt;
}

bool Image::isOpaque(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n"sv)) return isOpaquePng(bytes);
  return bytes.starts_with("\xFF\xD8"sv);
}

bool Image::isOpaque() const {
  // True for an image without pixels.
  return std::ranges::all_of(m_pixels, [](Color pixel) { return pixel.a == 255; });
}

std::optional<Image> Image::decode(std::string_view bytes) {
  if (!measure(bytes)) return std::nullopt;
  if (auto image = PngDecoder::decodeCommon(bytes)) return image;
  // Measuring has let only the two signatures through, so what is not a JPEG is a PNG here.
  return bytes.starts_with("\xFF\xD8"sv) ? PictureFiles::decodeJpeg(bytes)
                                         : PictureFiles::decodePng(bytes);
}

Image Image::fromAlpha(int width, int height, std::span<const uint8_t> alpha) {
  Image image(width, height);
  // Pixels without a byte stay transparent, and surplus bytes are ignored.
  const size_t count = std::min(alpha.size(), image.m_pixels.size());
  for (size_t i = 0; i < count; ++i) image.m_pixels[i].a = alpha[i];
  return image;
}

// Not to be applied twice to the same pixels: the second pass would darken translucent ones again.
void Image::premultiply() {
  for (Color& pixel : m_pixels) {
    if (pixel.a != 255) pixel = pixel.premultiplied();
  }
}

Image Image::placeholder() {
  constexpr int kSide = 32;
  constexpr int kSquare = 8;
  constexpr Color kMagenta{255, 0, 255};
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Squares of 8 pixels: (0, 0) is magenta, (8, 0) black and (8, 8) magenta again.
      image.at(x, y) = (x / kSquare + y / kSquare) % 2 == 0 ? kMagenta : kBlack;
    }
  }
  return image;
}

bool Image::savePng(const std::string& path) const { return PictureFiles::savePng(*this, path); }

}  // namespace engine
