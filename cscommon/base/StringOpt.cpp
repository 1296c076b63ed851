/*
 * Cuts, replaces in and checks UTF-8 texts byte by byte; the name check steps over one ASCII byte
 * or one three-byte character at a time.
 */
#include "cscommon/base/StringOpt.h"

#include <algorithm>

#include "cscommon/base/StringUtil.h"

namespace StringOpt {
namespace {

constexpr size_t kIdeographBytes = 3;

bool isAsciiLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool startsWithWideNameCharacter(std::string_view text) {
  if (text.size() < kIdeographBytes || (text[0] & 0xF0) != 0xE0) return false;
  if (!isUtf8Continuation(text[1]) || !isUtf8Continuation(text[2])) return false;
  // Joins 4, 6 and 6 payload bits: E4 B8 AD gives 0x4000 + 0xE00 + 0x2D = 0x4E2D, an ideograph.
  const int codePoint = (text[0] & 0x0F) << 12 | (text[1] & 0x3F) << 6 | (text[2] & 0x3F);
  const bool isFullWidthForm = codePoint >= 0xFF01 && codePoint <= 0xFF5E;
  const bool isIdeograph = codePoint >= 0x3400 && codePoint <= 0x9FA5;
  return isFullWidthForm || isIdeograph;
}

}  // namespace

void replaceStr(std::string& text, std::string_view from, std::string_view to) {
  // An empty `from` is found at every place, so the loop would never end.
  if (from.empty()) return;
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::vector<std::string> split(std::string_view text, char separator) {
  auto pieces = ValueOpt::split(text, {&separator, 1});
  // Drops a single piece: "a,," still gives "a" and an empty one.
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    // Without a further separator `find_first_of` gives `npos`; the text's size then ends the last
    // piece and the loop.
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::vector<std::string> splitSequence(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  // "1,2;3" cut by ",;" gives 1, 2 and 3, but by ";," gives "1,2" and 3, as no comma is left.
  for (const char separator : separators) {
    const size_t end = text.find(separator);
    if (end == text.npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (!text.empty()) pieces.emplace_back(text);
  return pieces;
}

bool isValidPlayerName(std::string_view name) {
  // An empty name skips the loop and counts as valid.
  while (!name.empty()) {
    if (isAsciiLetterOrDigit(name.front())) {
      name.remove_prefix(1);
    } else if (startsWithWideNameCharacter(name)) {
      name.remove_prefix(kIdeographBytes);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace StringOpt
