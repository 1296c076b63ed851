#pragma once

#include <span>
#include <string_view>

namespace StringUtil {

/// Copies as much of the text as fits beside a terminator. True when all of it did.
bool copyStr(std::span<char> buffer, std::string_view text);

}  // namespace StringUtil

/// Whether the byte continues a UTF-8 character rather than starting one.
constexpr bool isUtf8Continuation(char byte) { return (byte & 0xC0) == 0x80; }

/// The number of characters in a UTF-8 text.
int utf8CharCount(std::string_view text);
