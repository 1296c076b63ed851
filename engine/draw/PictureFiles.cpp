#include "engine/draw/PictureFiles.h"

// The JPEG library's header needs the standard FILE declared before it.
#include <jpeglib.h>
#include <png.h>
#include <cstdio>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "engine/Owned.h"

namespace engine::PictureFiles {
namespace {

using File = Owned<std::FILE, std::fclose>;

/// Where the PNG library reads from, and where it jumps back to on damage.
struct PngSource {
  std::string_view bytes;
  size_t at = 0;
};

void readPngBytes(png_structp png, png_bytep into, size_t count) {
  auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
  if (count > source.bytes.size() - source.at) png_error(png, "cut short");
  std::memcpy(into, source.bytes.data() + source.at, count);
  source.at += count;
}

/// Damage is reported by whoever asked for the picture.
[[noreturn]] void leavePng(png_structp png, png_const_charp) { png_longjmp(png, 1); }

/// Warnings of damage that the library mends, such as a wrong checksum in a chunk that it skips,
/// change nothing that is shown.
void ignorePngWarning(png_structp, png_const_charp) {}

class PngReading {
 public:
  explicit PngReading(std::string_view bytes) : m_source{bytes} {
    m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePng, ignorePngWarning);
    if (m_png) m_info = png_create_info_struct(m_png);
  }
  PngReading(const PngReading&) = delete;
  ~PngReading() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

  /// False when the library jumped back out of the reading.
  bool read(Image& image) {
    if (!m_info) return false;
    if (setjmp(png_jmpbuf(m_png))) return false;
    readInto(image);
    return true;
  }

 private:
  void readInto(Image& image) {
    png_set_read_fn(m_png, &m_source, readPngBytes);
    png_read_info(m_png, m_info);
    const png_uint_32 width = png_get_image_width(m_png, m_info);
    const png_uint_32 height = png_get_image_height(m_png, m_info);
    if (width > Image::kMaxSide || height > Image::kMaxSide) png_error(m_png, "too large");

    png_set_expand(m_png);
    png_set_strip_16(m_png);
    png_set_gray_to_rgb(m_png);
    png_set_add_alpha(m_png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(m_png);
    png_read_update_info(m_png, m_info);
    if (png_get_rowbytes(m_png, m_info) != width * sizeof(Color)) png_error(m_png, "odd pixels");

    image = Image(static_cast<int>(width), static_cast<int>(height));
    m_rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
      m_rows[y] = reinterpret_cast<png_bytep>(image.row(static_cast<int>(y)).data());
    }
    png_read_image(m_png, m_rows.data());
    png_read_end(m_png, nullptr);
  }

  PngSource m_source;
  png_structp m_png = nullptr;
  png_infop m_info = nullptr;
  std::vector<png_bytep> m_rows;
};

/// The JPEG library's errors, which would otherwise end the program, jump back to the reading.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

[[noreturn]] void leaveJpeg(j_common_ptr jpeg) {
  std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->back, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

class JpegReading {
 public:
  JpegReading() {
    m_jpeg.err = jpeg_std_error(&m_errors.manager);
    m_errors.manager.error_exit = leaveJpeg;
    m_errors.manager.output_message = ignoreJpegMessage;
    jpeg_create_decompress(&m_jpeg);
  }
  JpegReading(const JpegReading&) = delete;
  ~JpegReading() { jpeg_destroy_decompress(&m_jpeg); }

  bool read(std::string_view bytes, Image& image) {
    if (setjmp(m_errors.back)) return false;
    readInto(bytes, image);
    return true;
  }

 private:
  void readInto(std::string_view bytes, Image& image) {
    jpeg_mem_src(&m_jpeg, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&m_jpeg, TRUE);
    if (m_jpeg.image_width > Image::kMaxSide || m_jpeg.image_height > Image::kMaxSide) {
      leaveJpeg(reinterpret_cast<j_common_ptr>(&m_jpeg));
    }
    const bool isCmyk = m_jpeg.jpeg_color_space == JCS_CMYK || m_jpeg.jpeg_color_space == JCS_YCCK;
    m_jpeg.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&m_jpeg);

    image = Image(static_cast<int>(m_jpeg.output_width), static_cast<int>(m_jpeg.output_height));
    while (m_jpeg.output_scanline < m_jpeg.output_height) {
      auto* row =
          reinterpret_cast<JSAMPROW>(image.row(static_cast<int>(m_jpeg.output_scanline)).data());
      jpeg_read_scanlines(&m_jpeg, &row, 1);
    }
    jpeg_finish_decompress(&m_jpeg);
    if (isCmyk) fromInvertedCmyk(image);
  }

  /// CMYK in JPEG files is stored inverted, as the programs that write it do: each channel says
  /// how much of its ink is left out.
  static void fromInvertedCmyk(Image& image) {
    for (Color& pixel : image.pixels()) {
      const int white = pixel.a;
      pixel = {static_cast<uint8_t>(pixel.r * white / 255),
               static_cast<uint8_t>(pixel.g * white / 255),
               static_cast<uint8_t>(pixel.b * white / 255), 255};
    }
  }

  JpegErrors m_errors{};
  jpeg_decompress_struct m_jpeg{};
};

}  // namespace

std::optional<Image> decodePng(std::string_view bytes) {
  Image image;
  PngReading reading(bytes);
  if (!reading.read(image)) return std::nullopt;
  return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
  Image image;
  JpegReading reading;
  if (!reading.read(bytes, image)) return std::nullopt;
  return image;
}

bool savePng(const Image& image, const std::string& path) {
  png_image written{};
  written.version = PNG_IMAGE_VERSION;
  written.width = static_cast<png_uint_32>(image.width());
  written.height = static_cast<png_uint_32>(image.height());
  written.format = PNG_FORMAT_RGBA;
  const File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool saved =
      png_image_write_to_stdio(&written, file.get(), 0, image.pixels().data(), 0, nullptr) != 0;
  png_image_free(&written);
  return saved && std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

}  // namespace engine::PictureFiles
