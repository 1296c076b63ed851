#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Reads the bytes of a protobuf message straight into a wrapper, with the results of protobuf's
// parser, for everything that a server plainly writes: each field as a tag of one or two bytes, a
// list whole or packed, fields that the wrapper lacks. It declines whatever takes more care to get
// the same results (a record given twice, which protobuf merges, a group, a number cut short or too
// long), so that protobuf's parser decides those. Each wrapper's `readFields` is generated over it.
//
// Each function reads from `at` up to `end` and returns the position after what it read, or null
// where it declines. Records hold their records by value, so the schema's nesting bounds the depth,
// far below protobuf's limit of 100.

namespace wrapper {

namespace wire {

constexpr uint32_t kMoreFollows = 0x80;
constexpr uint32_t kLowBits = 0x7F;
constexpr int kBitsPerByte = 7;
constexpr int kTypeBits = 3;
constexpr uint32_t kTypeMask = 7;
enum : uint32_t { kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kFixed32 = 5 };
constexpr int kLongestVarint = 10;
constexpr int kLongestLength = 5;

inline uint32_t byteAt(const char* at) { return static_cast<unsigned char>(*at); }

/// Bits beyond the 64th are dropped, as protobuf drops them.
inline const char* readVarint(const char* at, const char* end, uint64_t& value,
                              int longest = kLongestVarint) {
  if (at != end && byteAt(at) < kMoreFollows) [[likely]] {
    value = byteAt(at);
    return at + 1;
  }
  uint64_t bits = 0;
  for (int i = 0; i < longest && at + i != end; ++i) {
    const uint32_t next = byteAt(at + i);
    bits |= static_cast<uint64_t>(next & kLowBits) << (kBitsPerByte * i);
    if (next < kMoreFollows) {
      value = bits;
      return at + i + 1;
    }
  }
  return nullptr;
}

inline const char* readLengthDelimited(const char* at, const char* end, std::string_view& bytes) {
  uint64_t length = 0;
  at = readVarint(at, end, length, kLongestLength);
  if (!at || length > static_cast<uint64_t>(end - at)) return nullptr;
  bytes = {at, static_cast<std::size_t>(length)};
  return at + length;
}

template <class Record>
const char* readEmbedded(const char* at, const char* end, Record& record) {
  std::string_view bytes;
  at = readLengthDelimited(at, end, bytes);
  if (!at) return nullptr;
  return record.readFields(bytes.data(), at) == at ? at : nullptr;
}

}  // namespace wire

/// The next field's number and wire type; 0, which is no field's, where it declines the tag.
inline const char* readTag(const char* at, const char* end, uint32_t& tag) {
  using namespace wire;
  tag = 0;
  if (at == end) return at;
  const uint32_t first = byteAt(at);
  if (first < kMoreFollows) [[likely]] {
    tag = first;
    return at + 1;
  }
  if (end - at < 2 || byteAt(at + 1) >= kMoreFollows) return at;
  tag = (first & kLowBits) | byteAt(at + 1) << kBitsPerByte;
  return at + 2;
}

/// A sint32, a sint64 or a bytes field.
inline const char* read(const char* at, const char* end, int32_t& value) {
  uint64_t bits = 0;
  at = wire::readVarint(at, end, bits);
  const auto low = static_cast<uint32_t>(bits);
  value = static_cast<int32_t>((low >> 1) ^ (0 - (low & 1)));
  return at;
}
inline const char* read(const char* at, const char* end, int64_t& value) {
  uint64_t bits = 0;
  at = wire::readVarint(at, end, bits);
  value = static_cast<int64_t>((bits >> 1) ^ (0 - (bits & 1)));
  return at;
}
inline const char* read(const char* at, const char* end, std::string& value) {
  std::string_view bytes;
  at = wire::readLengthDelimited(at, end, bytes);
  if (at) value.assign(bytes);
  return at;
}

/// A record that the message holds once. Given again, protobuf would merge the two.
template <class Record>
const char* readOnce(const char* at, const char* end, Record& record, bool& seen) {
  if (seen) return nullptr;
  seen = true;
  return wire::readEmbedded(at, end, record);
}

/// The next entry of a list, which counts the entries given so far. Those beyond its length are
/// read and dropped.
template <class T, std::size_t N>
const char* append(const char* at, const char* end, std::array<T, N>& list, std::size_t& count) {
  const auto readEntry = [&](T& entry) {
    if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
      return wire::readEmbedded(at, end, entry);
    } else {
      return read(at, end, entry);
    }
  };
  if (count < N) return readEntry(list[count++]);
  T dropped{};
  return readEntry(dropped);
}

/// Numbers of a list packed into one length-delimited field.
template <class T, std::size_t N>
const char* appendPacked(const char* at, const char* end, std::array<T, N>& list,
                         std::size_t& count) {
  std::string_view bytes;
  at = wire::readLengthDelimited(at, end, bytes);
  if (!at) return nullptr;
  for (const char* next = bytes.data(); next != at;) {
    next = append(next, at, list, count);
    if (!next) return nullptr;
  }
  return at;
}

/// Passes over a field that the wrapper lacks, or one of another wire type than its own, as
/// protobuf keeps those apart from the fields that it knows.
inline const char* skip(const char* at, const char* end, uint32_t tag) {
  using namespace wire;
  if (tag >> kTypeBits == 0) return nullptr;
  const auto fixed = [&](std::ptrdiff_t size) { return end - at < size ? nullptr : at + size; };
  switch (tag & kTypeMask) {
    case kVarint: {
      uint64_t ignored = 0;
      return readVarint(at, end, ignored);
    }
    case kFixed64: return fixed(8);
    case kLengthDelimited: {
      std::string_view ignored;
      return readLengthDelimited(at, end, ignored);
    }
    case kFixed32: return fixed(4);
    default: return nullptr;
  }
}

/// Reads a whole message into `target`; false, leaving it as it was, where the reader declines.
template <class Wrapper>
bool decode(Wrapper& target, const void* data, std::size_t length) {
  // Protobuf refuses a length that comes near 2 GiB; this stays well below.
  constexpr std::size_t kLongest = std::size_t{1} << 30;
  if (length >= kLongest) return false;
  const char* begin = static_cast<const char*>(data);
  Wrapper decoded;
  if (decoded.readFields(begin, begin + length) == nullptr) return false;
  target = std::move(decoded);
  return true;
}

}  // namespace wrapper
