/*
 * Wraps a Cairo image and adds work done directly on its pixels: blurring, finding the drawn area,
 * and encoding as PNG or JPEG. Ordinary drawing goes through the context. Code that touches pixels
 * must flush the surface first and, after changing them, mark it dirty, or Cairo may work from
 * stale data. Sizes are checked when a canvas is made, and drawing errors surface in `encode`.
 */
#include "tools/art/Canvas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

#include "tools/art/Clause.h"

namespace art {
namespace {

// This also keeps width times height, at most 16777216, well within an int.
constexpr double kLargestSide = 4096;
constexpr int kJpegQuality = 92;
/// Three box blurs are close to a Gaussian one.
constexpr int kBlurPasses = 3;

/// Premultiplied ARGB. Cairo pads no row of this format.
std::span<uint32_t> pixelsOf(const Canvas& canvas) {
  cairo_surface_flush(canvas.surface());
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(canvas.surface())),
          static_cast<size_t>(canvas.width() * canvas.height())};
}

/// A pixel's four bytes in lanes of 16 bits, so that one addition sums them all.
uint64_t spread(uint32_t pixel) {
  // Blue lands at bit 0, red at 16, green at 32 and alpha at 48: 0x80402010 becomes
  // 0x0080002000400010.
  return (pixel & 0x00ff00ff) | uint64_t{pixel & 0xff00ff00} << 24;
}

// Undoes `spread` after dividing each lane by `count`, rounding down.
uint32_t average(uint64_t sum, uint32_t count) {
  const auto lane = [&](int shift) { return static_cast<uint32_t>(sum >> shift & 0xffff) / count; };
  return lane(0) | lane(32) << 8 | lane(16) << 16 | lane(48) << 24;
}

/// Blurs each row and writes it as a column, so that a second call does the other direction.
void blurAndTranspose(const uint32_t* from, uint32_t* to, int width, int height, int reach) {
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = from + y * width;
    uint64_t sum = 0;
    // Starting at -reach fills the window before the first pixel is written. Pixels beyond the row
    // count as transparent, as the divisor stays the same: with reach 1, the first result is
    // (row[0] + row[1]) / 3, so edges fade.
    for (int x = -reach; x < width; ++x) {
      if (x + reach < width) sum += spread(row[x + reach]);
      if (x > reach) sum -= spread(row[x - reach - 1]);
      if (x >= 0) to[x * height + y] = sum == 0 ? 0 : average(sum, 2 * reach + 1);
    }
  }
}

}  // namespace

Extent Extent::parse(std::string_view text) {
  // A single number has one piece, both front and back, so "16" means 16x16.
  const auto sides = split(text, 'x');
  return {toNumber(sides.front()), toNumber(sides.back())};
}

Canvas::Canvas(Extent size) {
  if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLargestSide) {
    throw Mistake(fmt::format("a picture cannot be {}x{}", size.width, size.height));
  }
  // Fractions round up, so a width of 10.5 gets 11 pixels.
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(size.width)),
                                 static_cast<int>(std::ceil(size.height)));
  m_context.reset(cairo_create(image));
  // The context holds its own reference, so the surface now lives exactly as long as something
  // such as the context needs it.
  cairo_surface_destroy(image);
}

// The new canvas is transparent and shares the transformation, so the same drawing calls land in
// the same place.
Canvas Canvas::blank() const {
  Canvas other({static_cast<double>(width()), static_cast<double>(height())});
  cairo_matrix_t matrix;
  cairo_get_matrix(*this, &matrix);
  cairo_set_matrix(other, &matrix);
  return other;
}

void Canvas::paste(const Canvas& other, double x, double y) {
  cairo_set_source_surface(*this, other.surface(), x, y);
  cairo_paint(*this);
}

void Canvas::blur(double radius) {
  // The sum of a box must fit a lane.
  constexpr int kWidestReach = 127;
  if (radius <= 0) return;
  // Radius 10 gives reach 4, a box of 9 pixels. At the cap the box is 255 pixels, whose sum of at
  // most 65025 fits 16 bits.
  const int reach = std::min(static_cast<int>(std::ceil(radius / kBlurPasses)), kWidestReach);
  const auto pixels = pixelsOf(*this);
  std::vector<uint32_t> turned(pixels.size());
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    blurAndTranspose(pixels.data(), turned.data(), width(), height(), reach);
    // The sides are swapped because `turned` lies on its side. This call also turns the picture
    // upright again.
    blurAndTranspose(turned.data(), pixels.data(), height(), width(), reach);
  }
  cairo_surface_mark_dirty(surface());
}

Box Canvas::ink() const {
  const auto pixels = pixelsOf(*this);
  const int columns = width();
  int left = columns, top = height(), right = 0, bottom = 0;
  for (int i = 0; i < std::ssize(pixels); ++i) {
    if (pixels[i] == 0) continue;
    left = std::min(left, i % columns);
    right = std::max(right, i % columns + 1);
    top = std::min(top, i / columns);
    // Pixels are visited row by row, so the last one drawn sets the bottom. A single pixel at 3,2
    // gives 3, 2, 1, 1.
    bottom = i / columns + 1;
  }
  if (right == 0) return {};
  return {1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

std::string Canvas::encode(std::string_view fileName) const {
  // A Cairo context keeps its first error, so one check here covers all the drawing before it.
  if (const cairo_status_t status = cairo_status(*this)) {
    throw Mistake(cairo_status_to_string(status));
  }
  return fileName.ends_with(".jpg") ? toJpeg() : toPng();
}

std::string Canvas::toPng() const {
  std::string bytes;
  // Cairo delivers the file in pieces, so each call appends.
  const auto append = [](void* target, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(target)->append(data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surface(), append, &bytes);
  return bytes;
}

std::string Canvas::toJpeg() const {
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_CreateCompress(&jpeg, JPEG_LIB_VERSION, sizeof jpeg);
  unsigned char* data = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&jpeg, &data, &length);
  jpeg.image_width = width();
  jpeg.image_height = height();
  jpeg.input_components = 4;
  // On a little-endian machine ARGB32 lies in memory as blue, green, red, alpha. Alpha is ignored
  // and the colours are premultiplied, so transparency comes out as if over black. The colour
  // space must be set before the defaults, which depend on it.
  jpeg.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  const auto pixels = pixelsOf(*this);
  while (jpeg.next_scanline < jpeg.image_height) {
    auto* row = reinterpret_cast<JSAMPLE*>(&pixels[jpeg.next_scanline * jpeg.image_width]);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // The library allocated this buffer with malloc and leaves it to the caller. The owner frees it
  // even if building the string throws.
  const std::unique_ptr<unsigned char, decltype(&std::free)> owned(data, std::free);
  return {data, data + length};
}

}  // namespace art
