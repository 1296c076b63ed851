#include "engine/draw/PngDecoder.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Owned.h"
#include "engine/draw/PngFilters.h"

namespace engine::PngDecoder {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n"sv;
/// A chunk's length and type before its data, and its checksum after.
constexpr size_t kChunkHead = 8;
constexpr size_t kChunkFrame = 12;
constexpr size_t kHeaderLength = 13;
constexpr uint8_t kDepth = 8;
constexpr uint8_t kRgb = 2;
constexpr uint8_t kRgba = 6;
/// Set in the first letter of the type of a chunk that a decoder may pass over.
constexpr uint8_t kAncillaryBit = 0x20;

uint32_t bigEndian(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

struct Header {
  uint32_t width = 0;
  uint32_t height = 0;
  size_t channels = 0;

  size_t rowBytes() const { return width * channels; }
};

/// The header of a picture of the kinds decoded here; nothing for any other.
std::optional<Header> headerOf(std::string_view data) {
  if (data.size() != kHeaderLength) return std::nullopt;
  const auto byte = [data](size_t at) { return static_cast<uint8_t>(data[at]); };
  // Depth, colour type, compression, filter method, interlacing.
  if (byte(8) != kDepth || (byte(9) != kRgb && byte(9) != kRgba) || byte(10) != 0 ||
      byte(11) != 0 || byte(12) != 0) {
    return std::nullopt;
  }
  const Header header{bigEndian(data, 0), bigEndian(data, 4), byte(9) == kRgba ? 4u : 3u};
  const auto largest = static_cast<uint32_t>(Image::kMaxSide);
  if (header.width == 0 || header.height == 0 || header.width > largest ||
      header.height > largest) {
    return std::nullopt;
  }
  return header;
}

uint32_t checksumOf(std::string_view typeAndData) {
  return libdeflate_crc32(0, typeAndData.data(), typeAndData.size());
}

struct Compressed {
  Header header;
  std::string pixels;
};

/// The header and the joined image data of a file whose every chunk is whole and sound, that has
/// nothing after its end, and no chunk that would change its pixels but the ones decoded here.
std::optional<Compressed> readChunks(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  std::optional<Compressed> file;
  bool hasData = false;
  bool dataEnded = false;
  for (size_t at = kSignature.size(); bytes.size() - at >= kChunkFrame;) {
    const uint32_t length = bigEndian(bytes, at);
    if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + kChunkHead, length);
    if (checksumOf(bytes.substr(at + 4, 4 + length)) !=
        bigEndian(bytes, at + kChunkHead + length)) {
      return std::nullopt;
    }
    at += kChunkFrame + length;

    if (!file) {
      if (type != "IHDR") return std::nullopt;
      const auto header = headerOf(data);
      if (!header) return std::nullopt;
      file.emplace(Compressed{*header, {}});
    } else if (type == "IDAT") {
      if (dataEnded) return std::nullopt;
      file->pixels.append(data);
      hasData = true;
    } else if (type == "IEND") {
      if (!hasData || length != 0 || at != bytes.size()) return std::nullopt;
      return file;
    } else if ((static_cast<uint8_t>(type[0]) & kAncillaryBit) == 0 || type == "tRNS") {
      // A palette, a second header, or opacity for a colour: the library's business.
      return std::nullopt;
    } else {
      dataEnded = hasData;
    }
  }
  return std::nullopt;
}

constexpr size_t kChecksumBytes = 4;

/// Deflate within a window of at most 32 KB and no preset dictionary, as every PNG has.
bool hasPlainHeader(std::string_view compressed) {
  if (compressed.size() < 2 + kChecksumBytes) return false;
  const auto method = static_cast<uint8_t>(compressed[0]);
  const auto flags = static_cast<uint8_t>(compressed[1]);
  constexpr uint8_t kDeflate = 8;
  constexpr uint8_t kPresetDictionary = 0x20;
  return (method & 0x0F) == kDeflate && (method >> 4) <= 7 && (flags & kPresetDictionary) == 0 &&
         (method * 256 + flags) % 31 == 0;
}

/// The inflated rows, and room after them for what the filters read past the last row's end.
struct Inflated {
  std::unique_ptr<uint8_t[]> bytes;
  size_t size = 0;
};

/// The compressed image data inflated in one go, each row after its filter's byte: nothing unless
/// the stream holds exactly `size` bytes and ends just before its checksum. The chunks' checksums
/// cover the compressed bytes already, so the stream's own checksum of the inflated bytes, which
/// costs more, is not worked out again.
std::optional<Inflated> inflated(std::string_view compressed, size_t size) {
  using Inflater = Owned<libdeflate_decompressor, libdeflate_free_decompressor>;
  thread_local const Inflater inflater(libdeflate_alloc_decompressor());
  // Deflate packs at most 258 bytes into a run of two codes: a stream too short to hold the rows
  // is let go of before their room is taken.
  constexpr size_t kMostInflated = 1032;
  if (!inflater || !hasPlainHeader(compressed) || size / kMostInflated > compressed.size()) {
    return std::nullopt;
  }
  const std::string_view stream = compressed.substr(2);
  Inflated rows{std::make_unique_for_overwrite<uint8_t[]>(size + PngFilters::kReadBeyond), size};
  size_t read = 0;
  size_t written = 0;
  const libdeflate_result result = libdeflate_deflate_decompress_ex(
      inflater.get(), stream.data(), stream.size(), rows.bytes.get(), size, &read, &written);
  if (result != LIBDEFLATE_SUCCESS || written != size || read != stream.size() - kChecksumBytes) {
    return std::nullopt;
  }
  rows.bytes[size] = 0;
  return rows;
}

template <size_t kChannels>
std::optional<Image> unfiltered(const Header& header, std::string_view compressed) {
  const size_t stride = header.rowBytes() + 1;
  const auto rows = inflated(compressed, stride * header.height);
  if (!rows) return std::nullopt;
  // The row above the first is nothing.
  const std::vector<uint8_t> nothing(header.width * sizeof(Color));
  const uint8_t* above = nothing.data();
  Image image(static_cast<int>(header.width), static_cast<int>(header.height));
  for (uint32_t y = 0; y < header.height; ++y) {
    const uint8_t* filtered = rows->bytes.get() + y * stride;
    // A pixel's four bytes, which the filters write as bytes.
    auto* row = reinterpret_cast<uint8_t*>(image.row(static_cast<int>(y)).data());
    if (!PngFilters::undo(filtered[0], kChannels, filtered + 1, above, row, header.width)) {
      return std::nullopt;
    }
    above = row;
  }
  return image;
}

}  // namespace

std::optional<Image> decodeCommon(std::string_view bytes) {
  const auto file = readChunks(bytes);
  if (!file) return std::nullopt;
  const Header& header = file->header;
  return header.channels == 4 ? unfiltered<4>(header, file->pixels)
                              : unfiltered<3>(header, file->pixels);
}

}  // namespace engine::PngDecoder
