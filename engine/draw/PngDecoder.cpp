#include "engine/draw/PngDecoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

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
/// How much is inflated before its filters are undone.
constexpr size_t kInflatedBytes = 32 * 1024;
/// Set in the first letter of the type of a chunk that a decoder may pass over.
constexpr uint8_t kAncillaryBit = 0x20;

enum Filter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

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
  return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()),
                                     static_cast<uInt>(typeAndData.size())));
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

/// The compressed image data, inflated a row at a time.
class Rows {
 public:
  /// The chunks' checksums cover the compressed bytes already, so the stream's own checksum of the
  /// inflated bytes, which costs more, is not worked out again: the stream is inflated raw, after
  /// its header, and ends with its checksum left unread.
  explicit Rows(const std::string& compressed) {
    if (!hasPlainHeader(compressed)) return;
    m_isOpen = inflateInit2(&m_stream, -MAX_WBITS) == Z_OK;
    // The library reads through it only.
    m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data())) + 2;
    m_stream.avail_in = static_cast<uInt>(compressed.size() - 2);
  }
  ~Rows() {
    if (m_isOpen) inflateEnd(&m_stream);
  }
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;

  /// Fills the row, its filter's byte first. False when the stream ends or breaks before it.
  bool read(std::span<uint8_t> row) {
    if (!m_isOpen) return false;
    m_stream.next_out = row.data();
    m_stream.avail_out = static_cast<uInt>(row.size());
    while (m_stream.avail_out > 0) {
      const int result = inflate(&m_stream, Z_NO_FLUSH);
      if (result == Z_STREAM_END) return m_stream.avail_out == 0;
      if (result != Z_OK) return false;
    }
    return true;
  }

  /// Whether the stream has ended exactly there, with nothing after it.
  bool isAtEnd() {
    std::array<uint8_t, 1> beyond{};
    m_stream.next_out = beyond.data();
    m_stream.avail_out = beyond.size();
    return m_isOpen && inflate(&m_stream, Z_FINISH) == Z_STREAM_END &&
           m_stream.avail_out == beyond.size() && m_stream.avail_in == kChecksumBytes;
  }

 private:
  static constexpr uInt kChecksumBytes = 4;

  /// Deflate within a window of at most 32 KB and no preset dictionary, as every PNG has.
  static bool hasPlainHeader(std::string_view compressed) {
    if (compressed.size() < 2 + kChecksumBytes) return false;
    const auto method = static_cast<uint8_t>(compressed[0]);
    const auto flags = static_cast<uint8_t>(compressed[1]);
    constexpr uint8_t kDeflate = 8;
    constexpr uint8_t kPresetDictionary = 0x20;
    return (method & 0x0F) == kDeflate && (method >> 4) <= 7 && (flags & kPresetDictionary) == 0 &&
           (method * 256 + flags) % 31 == 0;
  }

  z_stream m_stream{};
  bool m_isOpen = false;
};

/// Undoes one row's filter in place, against the row above it, already undone.
template <size_t kChannels>
bool unfilter(uint8_t filter, std::span<uint8_t> row, std::span<const uint8_t> above) {
  const size_t size = row.size();
  switch (filter) {
    case kNone: return true;
    case kSub:
      for (size_t i = kChannels; i < size; ++i)
        row[i] = static_cast<uint8_t>(row[i] + row[i - kChannels]);
      return true;
    case kUp:
      for (size_t i = 0; i < size; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
      return true;
    case kAverage:
      for (size_t i = 0; i < kChannels; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i] / 2);
      for (size_t i = kChannels; i < size; ++i) {
        row[i] = static_cast<uint8_t>(row[i] + (row[i - kChannels] + above[i]) / 2);
      }
      return true;
    case kPaeth: {
      // The pixel to the left is kept at hand rather than read back, which would hold up each
      // byte until the one before it was written; the channels are written out one by one so that
      // it stays in registers.
      std::array<int, kChannels> left{};
      std::array<int, kChannels> corner{};
      const auto channel = [&](size_t at, size_t c) {
        // Whichever neighbour is nearest to left + up - corner, left first on a tie, then up.
        const int up = above[at + c];
        const int toLeft = std::abs(up - corner[c]);
        const int toUp = std::abs(left[c] - corner[c]);
        const int toCorner = std::abs(left[c] + up - 2 * corner[c]);
        // Without branches: on a picture's noise the choice is as good as random.
        const int nearer = toUp < toLeft ? up : left[c];
        const int least = toUp < toLeft ? toUp : toLeft;
        const int nearest = toCorner < least ? corner[c] : nearer;
        left[c] = static_cast<uint8_t>(row[at + c] + nearest);
        row[at + c] = static_cast<uint8_t>(left[c]);
        corner[c] = up;
      };
      for (size_t at = 0; at < size; at += kChannels) {
        [&]<size_t... kChannel>(std::index_sequence<kChannel...>) { (channel(at, kChannel), ...); }
        (std::make_index_sequence<kChannels>{});
      }
      return true;
    }
    default: return false;
  }
}

template <size_t kChannels>
std::optional<Image> unfiltered(const Header& header, Rows& rows) {
  const size_t rowBytes = header.rowBytes();
  const size_t stride = rowBytes + 1;
  // Inflated a few rows at a time, each after its filter's byte, and kept small enough to stay
  // in the cache; the row above the first starts as nothing.
  const size_t rowsAtOnce = std::clamp<size_t>(kInflatedBytes / stride, 1, header.height);
  std::vector<uint8_t> batch(rowsAtOnce * stride);
  std::vector<uint8_t> lastRow(rowBytes);
  Image image(static_cast<int>(header.width), static_cast<int>(header.height));
  for (uint32_t first = 0; first < header.height; first += static_cast<uint32_t>(rowsAtOnce)) {
    const size_t count = std::min<size_t>(rowsAtOnce, header.height - first);
    if (!rows.read(std::span(batch).first(count * stride))) return std::nullopt;
    std::span<const uint8_t> above = lastRow;
    for (size_t i = 0; i < count; ++i) {
      const std::span<uint8_t> pixels = std::span(batch).subspan(i * stride + 1, rowBytes);
      if (!unfilter<kChannels>(batch[i * stride], pixels, above)) return std::nullopt;
      const std::span<Color> line = image.row(static_cast<int>(first + i));
      if constexpr (kChannels == 4) {
        std::memcpy(line.data(), pixels.data(), rowBytes);
      } else {
        for (size_t x = 0; x < header.width; ++x) {
          line[x] = {pixels[3 * x], pixels[3 * x + 1], pixels[3 * x + 2], 255};
        }
      }
      above = pixels;
    }
    std::ranges::copy(above, lastRow.begin());
  }
  if (!rows.isAtEnd()) return std::nullopt;
  return image;
}

}  // namespace

std::optional<Image> decodeCommon(std::string_view bytes) {
  const auto file = readChunks(bytes);
  if (!file) return std::nullopt;
  const Header& header = file->header;
  Rows rows(file->pixels);
  return header.channels == 4 ? unfiltered<4>(header, rows) : unfiltered<3>(header, rows);
}

}  // namespace engine::PngDecoder
