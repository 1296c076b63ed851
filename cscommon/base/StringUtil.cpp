/*
 * Bounded text copying and UTF-8 character counting; both work on plain bytes and take the text
 * without checking its encoding.
 */
#include "cscommon/base/StringUtil.h"

#include <algorithm>

bool StringUtil::copyStr(std::span<char> buffer, std::string_view text) {
  if (buffer.empty()) return false;
  const size_t copied = text.copy(buffer.data(), buffer.size() - 1);
  buffer[copied] = '\0';
  return copied == text.size();
}

int utf8CharCount(std::string_view text) {
  return static_cast<int>(std::ssize(text) - std::ranges::count_if(text, isUtf8Continuation));
}
