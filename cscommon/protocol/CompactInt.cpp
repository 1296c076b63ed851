/*
 * Appends integers and length-prefixed blobs to a string and takes them off the front of a view.
 * The readers advance the caller's view only after a whole value has been read.
 */
#include "cscommon/protocol/CompactInt.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint8_t kMoreFollows = 0x80;
constexpr uint8_t kNegative = 0x40;
constexpr int kFirstBits = 6;
constexpr int kLaterBits = 7;
constexpr size_t kMaxBytes = 10;

constexpr uint64_t lowBits(uint64_t value, int count) { return value & ((1U << count) - 1); }

}  // namespace

// 100 becomes 0xA4 0x01: the low six bits, 0x24, with the continuation bit, then the remaining 1.
// For -100 the first byte is 0xE4.
void ut_pack_int(int64_t value, std::string& out) {
  // Negated as unsigned, because the smallest value has no positive twin.
  const uint64_t magnitude = value < 0 ? -static_cast<uint64_t>(value) : value;
  // Each byte is held back until it is known whether another follows, so 0 still writes one byte.
  uint64_t byte = lowBits(magnitude, kFirstBits) | (value < 0 ? kNegative : 0);
  for (uint64_t rest = magnitude >> kFirstBits; rest != 0; rest >>= kLaterBits) {
    out.push_back(static_cast<char>(byte | kMoreFollows));
    byte = lowBits(rest, kLaterBits);
  }
  out.push_back(static_cast<char>(byte));
}

void ut_pack_data(std::string_view blob, std::string& out) {
  ut_pack_int(std::ssize(blob), out);
  out += blob;
}

std::optional<int64_t> ut_unpack_int(std::string_view& bytes) {
  uint64_t magnitude = 0;
  int shift = 0;
  // Ten bytes carry 69 bits, enough for any 64-bit magnitude. The last is shifted by 62, so no
  // shift reaches the width of the type.
  for (size_t i = 0; i < std::min(bytes.size(), kMaxBytes); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    const int bits = i == 0 ? kFirstBits : kLaterBits;
    magnitude |= lowBits(byte, bits) << shift;
    shift += bits;
    if ((byte & kMoreFollows) != 0) continue;

    const bool isNegative = (bytes.front() & kNegative) != 0;
    bytes.remove_prefix(i + 1);
    return static_cast<int64_t>(isNegative ? -magnitude : magnitude);
  }
  return std::nullopt;
}

std::optional<std::string_view> ut_unpack_data(std::string_view& bytes, size_t capacity) {
  // Reading from a copy leaves the caller's view untouched when the length or the blob is refused.
  std::string_view rest = bytes;
  const auto length = ut_unpack_int(rest);
  if (!length || *length < 0 || std::cmp_greater(*length, std::min(rest.size(), capacity))) {
    return std::nullopt;
  }
  bytes = rest.substr(*length);
  return rest.substr(0, *length);
}
