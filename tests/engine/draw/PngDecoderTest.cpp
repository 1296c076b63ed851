/*
 * Builds PNG and JPEG files in memory and checks which ones the fast PNG decoder takes, which ones
 * it leaves to the picture library, and that the pixels come out right either way. Picture makes
 * repeatable pixels, filters them row by row and wraps them with stored and chunk into a file; its
 * expected gives the image that must come back. The PNG writing here is independent of the
 * decoder, so a mistake shared by both is unlikely to hide. Tests swap the middle chunks or the
 * header, with checksums still right, so that one property at a time is put to the test.
 */
#include "engine/draw/PngDecoder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

// The JPEG library's header needs the standard FILE declared before it.
#include <jpeglib.h>
#include <cstdio>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw/PictureFiles.h"

namespace engine {
namespace {

// The CRC-32 that closes a PNG chunk, worked out bit by bit without a table.
uint32_t crcOf(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<uint8_t>(byte);
    // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the polynomial
    // is mixed in only when a one is shifted out.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// Highest byte first, as PNG and the end of a zlib stream want it: 300 gives 00 00 01 2C.
std::string bigEndian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk is
// therefore 12 bytes long, which the tests below count on when they cut or damage the end of a
// file.
std::string chunk(std::string_view type, std::string_view data) {
  const std::string body = std::string(type) + std::string(data);
  return bigEndian(static_cast<uint32_t>(data.size())) + body + bigEndian(crcOf(body));
}

/// A zlib stream of stored blocks, which any inflater takes.
std::string stored(std::string_view data) {
  // The two halves of the Adler-32 checksum. It is taken over the data before packing, and the low
  // half starts at 1, not 0.
  uint32_t low = 1, high = 0;
  for (const char byte : data) {
    low = (low + static_cast<uint8_t>(byte)) % 65521;
    high = (high + low) % 65521;
  }
  std::string stream = "\x78\x01";
  constexpr size_t kBlock = 65535;
  // A stored block holds at most 65535 bytes. The test for at == 0 lets empty data still have its
  // one block, without which the stream would have no end.
  for (size_t at = 0; at == 0 || at < data.size(); at += kBlock) {
    const auto length = static_cast<uint16_t>(std::min(kBlock, data.size() - at));
    // Marks the last block. The 300 by 250 picture of 4 channels has 250 rows of 1201 bytes,
    // 300250 in all, so it takes five blocks and the fifth gets the 1.
    stream += static_cast<char>(at + kBlock >= data.size() ? 1 : 0);
    // The length and its complement go lowest byte first, unlike the checksum at the end.
    for (const uint16_t half : {length, static_cast<uint16_t>(~length)}) {
      stream += static_cast<char>(half & 0xFF);
      stream += static_cast<char>(half >> 8);
    }
    stream += data.substr(at, length);
  }
  return stream + bigEndian(high << 16 | low);
}

// The guess that a PNG filter makes for a byte from its neighbours. Work in int matters: the sum
// of left and up can pass 255, and the guess of filter 4 can be negative.
int predicted(int filter, int left, int up, int corner) {
  switch (filter) {
    case 1: return left;
    case 2: return up;
    case 3: return (left + up) / 2;
    case 4: {
      // With left 10, up 20 and corner 12 the guess is 18; the distances are 8, 2 and 6, so up is
      // chosen. On a tie left goes before up and up before corner, and a decoder that breaks ties
      // otherwise gets different bytes.
      const int guess = left + up - corner;
      const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up);
      const int toCorner = std::abs(guess - corner);
      if (toLeft <= toUp && toLeft <= toCorner) return left;
      return toUp <= toCorner ? up : corner;
    }
    default: return 0;
  }
}

// A small test picture and the recipe for its file. The default has six rows for five filters, so
// the last row starts the list again with filter 0.
struct Picture {
  int width = 5;
  int height = 6;
  int channels = 4;
  /// By row, in turn.
  std::vector<int> filters{0, 1, 2, 3, 4};

  // The seed is fixed, so each call gives the same bytes. That is what lets expected and filtered
  // each call it and still agree.
  std::vector<uint8_t> bytes() const {
    std::vector<uint8_t> bytes(static_cast<size_t>(width * height * channels));
    uint32_t seed = 12345;
    for (uint8_t& byte : bytes)
      byte = static_cast<uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
    return bytes;
  }

  Image expected() const {
    Image image(width, height);
    const auto source = bytes();
    for (int i = 0; i < width * height; ++i) {
      const uint8_t* pixel = &source[static_cast<size_t>(i * channels)];
      image.pixels()[static_cast<size_t>(i)] = {pixel[0], pixel[1], pixel[2],
                                                channels == 4 ? pixel[3] : uint8_t{255}};
    }
    return image;
  }

  // The rows before compression, each led by the number of its filter.
  std::string filtered() const {
    const auto source = bytes();
    const int stride = width * channels;
    // Neighbours beyond the left or top edge count as 0. Here x counts bytes, not pixels, so the
    // pixel to the left is channels bytes back.
    const auto at = [&](int x, int y) { return x < 0 || y < 0 ? 0 : source[y * stride + x]; };
    std::string rows;
    for (int y = 0; y < height; ++y) {
      const int filter = filters[static_cast<size_t>(y) % filters.size()];
      rows += static_cast<char>(filter);
      for (int x = 0; x < stride; ++x) {
        const int guess =
            predicted(filter, at(x - channels, y), at(x, y - 1), at(x - channels, y - 1));
        // The cast keeps the difference modulo 256: 5 less a guess of 10 is stored as 251, and 251
        // + 10 wraps round to 5 again. Guesses use the unfiltered bytes, which a decoder has by
        // then restored.
        rows += static_cast<char>(at(x, y) - guess);
      }
    }
    return rows;
  }

  // The 13 bytes of the header chunk. Colour type 6 is colour with opacity, 2 is colour alone.
  std::string header(int depth = 8, int interlace = 0) const {
    return bigEndian(static_cast<uint32_t>(width)) + bigEndian(static_cast<uint32_t>(height)) +
           static_cast<char>(depth) + static_cast<char>(channels == 4 ? 6 : 2) + '\0' + '\0' +
           static_cast<char>(interlace);
  }

  // What middle returns takes the place of the pixel data chunk, so it has to supply one itself if
  // the file is to have any.
  std::string file(const std::function<std::string(const Picture&)>& middle = nullptr) const {
    return std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header()) + chunk("bKGD", "\0\0\0") +
           (middle ? middle(*this) : chunk("IDAT", stored(filtered()))) + chunk("IEND", "");
  }
};

TEST(PngDecoder, EveryFilterGivesBackTheRowsItWasAppliedTo) {
  for (const int channels : {3, 4}) {
    // The picture one pixel wide has no left neighbour anywhere. The large one begins with filter
    // 4, which then has no row above, and its data spans several stored blocks.
    for (const Picture& picture :
         {Picture{.channels = channels}, Picture{.width = 1, .height = 3, .channels = channels},
          Picture{.width = 300,
          .height = 250,
          .channels = channels,
          .filters = {4, 4, 1, 3, 0, 2, 4}}}) {
      SCOPED_TRACE(testing::Message() << channels << " channels, " << picture.width << " wide");
      const auto image = PngDecoder::decodeCommon(picture.file());
      ASSERT_TRUE(image);
      EXPECT_EQ(*image, picture.expected());
    }
  }
}

TEST(PngDecoder, APictureSavedByTheLibraryIsReadBackTheSame) {
  Image image(64, 40);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The factors keep each value within a byte: x * 4 reaches 252, y * 6 reaches 234, and
      // opacity goes down to 153.
      image.at(x, y) = {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 6),
                        static_cast<uint8_t>((x * y) % 251), static_cast<uint8_t>(255 - x - y)};
    }
  }
  std::string path = (std::filesystem::temp_directory_path() / "png-XXXXXX").string();
  // mkstemp replaces the Xs in the string itself, so path names the real file from here on.
  ASSERT_NE(mkstemp(path.data()), -1);
  ASSERT_TRUE(image.savePng(path));
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  std::filesystem::remove(path);
  EXPECT_EQ(PngDecoder::decodeCommon(bytes), image);
  EXPECT_EQ(Image::decode(bytes), image);
}

/// After the signature, the header's length and type and its 13 bytes.
constexpr size_t kHeaderChecksum = 29;

// Works on its own copy. Flipping a bit, unlike setting a byte, is certain to change it.
std::string damaged(std::string bytes, size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
  return bytes;
}

// Whatever this decoder does not take is left to the picture library, which decodes it or
// reports the file as it did before.
TEST(PngDecoder, LeavesAnyOtherKindAndAnyDamageToTheLibrary) {
  const Picture picture;
  const std::string sound = picture.file();
  const auto withData = [](std::string data) {
    return [data](const Picture&) { return chunk("IDAT", data); };
  };
  // The last 20 bytes of the sound file are the stream's Adler-32 (4), the data chunk's CRC (4)
  // and the end chunk (12), so the flip 20 from the end lands in the Adler-32. Taking 5 off cuts
  // into the end chunk. Filters go up to 4, so 5 is unknown. The last two cases are put together
  // by hand, as file always writes the default header.
  const std::pair<const char*, std::string> cases[] = {
      {"a header whose checksum does not match", damaged(sound, kHeaderChecksum)},
      {"damaged pixels", damaged(sound, sound.size() - 20)},
      {"cut short", sound.substr(0, sound.size() - 5)},
      {"bytes after the end", sound + "x"},
      {"rows missing", Picture{.height = 7}.file([](const Picture&) {
         return chunk("IDAT", stored(Picture{}.filtered()));
       })},
      {"rows too many", picture.file(withData(stored(picture.filtered() + picture.filtered())))},
      {"an unknown filter", picture.file(withData(stored("\x05" + picture.filtered().substr(1))))},
      {"damaged compression", picture.file(withData("\x78\x01\xFF\xFF"))},
      {"opacity for a colour", picture.file([](const Picture& p) {
         return chunk("tRNS", std::string(6, '\0')) + chunk("IDAT", stored(p.filtered()));
       })},
      {"a palette", picture.file([](const Picture& p) {
         return chunk("PLTE", std::string(3, '\0')) + chunk("IDAT", stored(p.filtered()));
       })},
      {"data in two runs", picture.file([](const Picture& p) {
         const std::string data = stored(p.filtered());
         return chunk("IDAT", data.substr(0, 10)) + chunk("tEXt", "a\0b") +
                chunk("IDAT", data.substr(10));
       })},
      {"sixteen bits a channel", std::string("\x89PNG\r\n\x1A\n", 8) +
                                     chunk("IHDR", picture.header(16)) +
                                     chunk("IDAT", stored(picture.filtered())) + chunk("IEND", "")},
      {"interlaced", std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", picture.header(8, 1)) +
                         chunk("IDAT", stored(picture.filtered())) + chunk("IEND", "")},
  };
  // The unchanged file must be taken, or the refusals below would prove nothing.
  ASSERT_TRUE(PngDecoder::decodeCommon(sound));
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(PngDecoder::decodeCommon(bytes));
  }
}

TEST(ImageHeader, SaysWhetherEveryPixelIsOpaque) {
  const auto withTransparency = [](const Picture& p) {
    return chunk("tRNS", std::string(6, '\0')) + chunk("IDAT", stored(p.filtered()));
  };
  // Colour alone is not enough for opaque: a tRNS chunk after the header names a transparent
  // colour. The JPEG is four bytes long and cannot be decoded, so the answer has to come from its
  // start.
  const struct {
    const char* kind;
    std::string bytes;
    bool opaque;
  } cases[] = {
      {"colours", Picture{.channels = 3}.file(), true},
      {"colours and opacity", Picture{.channels = 4}.file(), false},
      {"a transparent colour", Picture{.channels = 3}.file(withTransparency), false},
      {"a JPEG", "\xFF\xD8\xFF\xE0", true},
      {"no picture", "not a picture", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Image::isOpaque(c.bytes), c.opaque) << c.kind;
}

std::string pngOf(std::string_view header, std::string_view middle) {
  return std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + std::string(middle) +
         chunk("IEND", "");
}

/// Width and height 2 by 1, then depth, colour type, compression, filter and interlacing.
std::string twoByOne(int depth, int type, int interlace = 0) {
  return bigEndian(2) + bigEndian(1) + static_cast<char>(depth) + static_cast<char>(type) + '\0' +
         '\0' + static_cast<char>(interlace);
}

TEST(PictureFiles, TheRarerKindsOfPngAreExpandedToEightBitsOfEachChannel) {
  using namespace std::string_literals;
  // The tRNS chunk has one entry for two palette colours, and the second stays opaque. Of sixteen
  // bits the high byte is kept: 12 99 gives 0x12. Interlacing puts the two pixels in different
  // passes, so each has a filter byte of its own.
  const struct {
    const char* kind;
    std::string file;
    std::array<Color, 2> pixels;
  } cases[] = {
      {"a palette with a transparent entry",
       pngOf(twoByOne(8, 3), chunk("PLTE", "\x10\x20\x30\xF0\xE0\xD0"s) + chunk("tRNS", "\x80"s) +
                                 chunk("IDAT", stored("\0\x00\x01"s))),
       {{{0x10, 0x20, 0x30, 0x80}, {0xF0, 0xE0, 0xD0, 0xFF}}}},
      {"grey with opacity",
       pngOf(twoByOne(8, 4), chunk("IDAT", stored("\0\x40\xFF\x90\x00"s))),
       {{{0x40, 0x40, 0x40, 0xFF}, {0x90, 0x90, 0x90, 0x00}}}},
      {"sixteen bits a channel",
       pngOf(twoByOne(16, 2),
             chunk("IDAT", stored("\0\x12\x99\x34\x99\x56\x99\xAB\x00\xCD\x00\xEF\x00"s))),
       {{{0x12, 0x34, 0x56, 0xFF}, {0xAB, 0xCD, 0xEF, 0xFF}}}},
      {"interlaced",
       pngOf(twoByOne(8, 2, 1), chunk("IDAT", stored("\0\x01\x02\x03\0\x04\x05\x06"s))),
       {{{0x01, 0x02, 0x03, 0xFF}, {0x04, 0x05, 0x06, 0xFF}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Image expected(2, 1);
    std::ranges::copy(c.pixels, expected.pixels().begin());
    // The common decoder must turn the file down, which shows that the result below comes by the
    // other way.
    EXPECT_FALSE(PngDecoder::decodeCommon(c.file));
    EXPECT_EQ(Image::decode(c.file), expected);
  }
}

TEST(PictureFiles, ADamagedPngIsNoPicture) {
  const std::string sound = Picture{}.file();
  // The calls in this list still mean the function damaged; the loop variable of that name hides
  // it only inside the body.
  for (const std::string& damaged :
       {damaged(sound, kHeaderChecksum), sound.substr(0, sound.size() - 20),
        Picture{}.file([](const Picture&) { return chunk("IDAT", "\x78\x01\xFF\xFF"); })}) {
    EXPECT_FALSE(PictureFiles::decodePng(damaged));
  }
  EXPECT_TRUE(PictureFiles::decodePng(sound));
}

/// A JPEG of 16 by 8 pixels, all of one colour, as the JPEG library writes it.
std::string jpegOf(J_COLOR_SPACE space, std::vector<uint8_t> pixel) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  // The error handler has to be in place before jpeg_create_compress, which may already report
  // through it.
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = 16;
  jpeg.image_height = 8;
  jpeg.input_components = static_cast<int>(pixel.size());
  jpeg.in_color_space = space;
  // Picks the stored colour space from in_color_space, so that field must be set first.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 100, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < 16; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
  // The library advances next_scanline itself; the same row is written 8 times.
  while (jpeg.next_scanline < jpeg.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&jpeg, rows, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // bytes and size are final only after jpeg_finish_compress. The buffer came from malloc inside
  // the library and outlives jpeg_destroy_compress, so it is copied and then freed here.
  std::string file(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  return file;
}

TEST(PictureFiles, AJpegOfAnyColourSpaceIsReadOpaque) {
  const struct {
    const char* kind;
    std::string file;
    Color colour;
  } cases[] = {
      {"colour", jpegOf(JCS_RGB, {200, 100, 50}), {200, 100, 50, 255}},
      {"grey", jpegOf(JCS_GRAYSCALE, {90}), {90, 90, 90, 255}},
      // Stored as the programs that write CMYK store it, each channel inverted.
      {"CMYK", jpegOf(JCS_CMYK, {255, 128, 0, 255}), {255, 128, 0, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto image = Image::decode(c.file);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), (Size{16, 8}));
    for (const Color pixel : image->pixels()) {
      // JPEG is lossy even at quality 100, hence the leeway of 2. Opacity is not stored in the
      // file and must be exact.
      EXPECT_NEAR(pixel.r, c.colour.r, 2);
      EXPECT_NEAR(pixel.g, c.colour.g, 2);
      EXPECT_NEAR(pixel.b, c.colour.b, 2);
      EXPECT_EQ(pixel.a, 255);
    }
  }
  // The first 40 bytes end long before the pixels do, so the decoder has to give up instead of
  // returning part of a picture.
  const std::string sound = cases[0].file;
  EXPECT_FALSE(PictureFiles::decodeJpeg(sound.substr(0, 40)));
  EXPECT_FALSE(PictureFiles::decodeJpeg("\xFF\xD8\xFF\xC0 not a picture"));
}

}  // namespace
}  // namespace engine
