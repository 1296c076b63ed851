/*
 * Decodes the cells of a map layer from text into 32-bit numbers, either straight from CSV or from
 * base64 by way of bytes that may be compressed. The helpers signal failure by an empty result,
 * and the count check at the end of decodeLayerCells() turns that into nullopt.
 */
#include "engine/map/LayerCells.h"

#include <zlib.h>

#include <charconv>

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;
using Cells = std::vector<uint32_t>;

constexpr size_t kCellBytes = sizeof(uint32_t);

Cells fromCsv(std::string_view text) {
  constexpr std::string_view kSeparators = ", \t\r\n";
  Cells cells;
  size_t at = 0;
  // Runs of separators count as one, so "1,,2" gives two cells.
  while ((at = text.find_first_not_of(kSeparators, at)) != std::string_view::npos) {
    const auto [end, error] =
        std::from_chars(text.data() + at, text.data() + text.size(), cells.emplace_back());
    // A stray character or a number beyond 32 bits discards the whole layer.
    if (error != std::errc()) return {};
    at = end - text.data();
  }
  return cells;
}

/// Skips line breaks, padding and all else that is no digit.
Bytes fromBase64(std::string_view text) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  Bytes bytes;
  size_t bits = 0;
  int bitCount = 0;
  for (const char character : text) {
    const size_t digit = kDigits.find(character);
    if (digit == std::string_view::npos) continue;
    bits = bits << 6 | digit;
    bitCount += 6;
    if (bitCount < 8) continue;
    bitCount -= 8;
    // "TW" has the digits 19 and 22, which make 1238 in 12 bits; shifted down by 4 that gives 77.
    // Bits left over at the end are dropped.
    bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
  }
  return bytes;
}

/// Empty unless the stream is whole and holds exactly `size` bytes.
Bytes inflated(Bytes packed, size_t size) {
  constexpr int kZlibOrGzip = MAX_WBITS + 32;
  Bytes bytes(size);
  // The members not named are zero, which makes zlib use its own allocator.
  z_stream stream{.next_in = packed.data(),
                  .avail_in = static_cast<uInt>(packed.size()),
                  .next_out = bytes.data(),
                  .avail_out = static_cast<uInt>(size)};
  if (inflateInit2(&stream, kZlibOrGzip) != Z_OK) return {};
  // A longer stream does not reach its end in this buffer, and a shorter one leaves room over.
  const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
  inflateEnd(&stream);
  return whole ? bytes : Bytes{};
}

Cells fromLittleEndian(const Bytes& bytes) {
  Cells cells(bytes.size() / kCellBytes);
  for (size_t i = 0; i < cells.size() * kCellBytes; ++i) {
    // The bytes 1, 2, 0, 0 give 513, whatever the machine's own byte order.
    cells[i / kCellBytes] |= uint32_t{bytes[i]} << 8 * (i % kCellBytes);
  }
  return cells;
}

}  // namespace

std::optional<Cells> decodeLayerCells(std::string_view text, std::string_view encoding,
                                      std::string_view compression, size_t count) {
  Cells cells;
  if (encoding == "csv") {
    cells = fromCsv(text);
  } else if (encoding == "base64" && compression.empty()) {
    cells = fromLittleEndian(fromBase64(text));
  } else if (encoding == "base64" && (compression == "zlib" || compression == "gzip")) {
    cells = fromLittleEndian(inflated(fromBase64(text), count * kCellBytes));
  }
  // An unknown encoding or compression also ends here, with no cells.
  if (cells.size() != count) return std::nullopt;
  return cells;
}

}  // namespace engine
