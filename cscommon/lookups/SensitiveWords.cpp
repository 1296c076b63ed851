/*
 * Replaces banned words with asterisks in one pass from left to right. The words are grouped by
 * first character, so each position is compared only with the words that could begin there. Table
 * words and text are split by the same function, which keeps the group keys comparable.
 * `createMaps` must run before masking has any effect.
 */
#include "cscommon/lookups/SensitiveWords.h"

#include <algorithm>

#include "cscommon/base/Host.h"
#include "cscommon/base/StringUtil.h"
#include "cscommon/tables/GeneralTables.h"

namespace {

constexpr size_t kLongestMask = 3;

/// Goes by the bytes that really follow, not by what the lead byte promises, so that a broken
/// character cannot swallow the start of a banned word.
std::string_view firstCharacter(std::string_view text) {
  // The text must not be empty, since its first byte is read here.
  const bool isAscii = static_cast<unsigned char>(text.front()) < 0x80;
  size_t length = 1;
  while (!isAscii && length < text.size() && isUtf8Continuation(text[length])) ++length;
  return text.substr(0, length);
}

}  // namespace

SensitiveWords* SensitiveWords::instance() {
  static SensitiveWords filter;
  return &filter;
}

void SensitiveWords::createMaps() {
  if (m_built) return;
  for (const auto& row : SensitiveWordsTable::instance()->getAllSensitiveWordsElement()) {
    const std::string_view word = row.SENSITIVEWORDS;
    // An empty word has no first character to file it under.
    if (!word.empty()) m_words[std::string(firstCharacter(word))].emplace(word);
  }
  m_built = true;
}

std::string SensitiveWords::dealStrings(std::string_view text) const {
  return masked(text, kLongestMask);
}

// No word is longer than the text it was found in, so this limit never shortens a mask.
void SensitiveWords::dealStrings2(std::string& text) const { text = masked(text, text.size()); }

void SensitiveWords::logTest() { cscommon::host().logDebug("SensitiveWords: test"); }

std::string SensitiveWords::masked(std::string_view text, size_t longestMask) const {
  std::string result;
  while (!text.empty()) {
    if (const size_t length = bannedPrefixLength(text)) {
      // A banned word of five bytes becomes three asterisks under `dealStrings` and five under
      // `dealStrings2`.
      result.append(std::min(length, longestMask), '*');
      text.remove_prefix(length);
    } else {
      const std::string_view character = firstCharacter(text);
      result += character;
      // Advances by a whole character, so that no match is tried from the middle of one.
      text.remove_prefix(character.size());
    }
  }
  return result;
}

size_t SensitiveWords::bannedPrefixLength(std::string_view text) const {
  const auto candidates = m_words.find(firstCharacter(text));
  if (candidates == m_words.end()) return 0;
  // The set is sorted, so a word comes before any longer word that begins with it: "ab" is tested
  // before "abc" and wins.
  for (const std::string& word : candidates->second) {
    if (text.starts_with(word)) return word.size();
  }
  return 0;
}
