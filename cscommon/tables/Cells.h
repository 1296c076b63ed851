#pragma once

#include <cstdint>
#include <string_view>

// The two kinds of cell in a table file. Each reader takes the bytes from `at` up to `end` and
// returns the position after the cell, or null, storing nothing, when they hold no whole cell.

/// A 32-bit ZigZag varint of at most ten bytes. Bits beyond the 32nd are dropped.
inline const char* readVarint(const char* at, const char* end, int* value) {
  constexpr int kLongestVarint = 10;
  uint32_t bits = 0;
  for (int shift = 0; shift < 7 * kLongestVarint && at != end; shift += 7) {
    const uint32_t byte = static_cast<unsigned char>(*at++);
    if (shift < 32) bits |= (byte & 0x7F) << shift;
    if (byte < 0x80) {
      *value = static_cast<int>((bits >> 1) ^ (0 - (bits & 1)));
      return at;
    }
  }
  return nullptr;
}

inline const char* readInt(int& value, const char* at, const char* end) {
  return readVarint(at, end, &value);
}

/// A varint length and that many bytes, which `value` views.
inline const char* readString(std::string_view& value, const char* at, const char* end) {
  int length = 0;
  at = readVarint(at, end, &length);
  if (!at || length < 0 || length > end - at) return nullptr;
  value = {at, static_cast<size_t>(length)};
  return at + length;
}
