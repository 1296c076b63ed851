#include "engine/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  constexpr char32_t kLastCharacter = 0x10FFFF;
  const auto byte = [text](size_t at) { return static_cast<uint8_t>(text[at]); };

  std::u32string codes;
  for (size_t at = 0; at < text.size();) {
    // The leading ones of a first byte count the character's bytes; a further byte has one.
    const int length = std::countl_one(byte(at));
    char32_t code = byte(at++) & (0x7F >> length);
    int read = 1;
    for (; read < length && at < text.size() && std::countl_one(byte(at)) == 1; ++read) {
      code = code << 6 | (byte(at++) & 0x3F);
    }
    const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
    codes += whole && code <= kLastCharacter ? code : kReplacement;
  }
  return codes;
}

}  // namespace engine
