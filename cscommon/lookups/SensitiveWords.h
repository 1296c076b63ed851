#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

/// Masks the banned words in UTF-8 text that the player types. Of two words that begin in the same
/// place the shorter counts.
class SensitiveWords {
 public:
  static SensitiveWords* instance();

  /// Takes the words from their table, once. Until then every text passes.
  void createMaps();

  /// Whether a banned word begins with this character.
  bool isFindKey(std::string_view character) const { return m_words.contains(character); }

  /// The text with an asterisk for each byte of a banned word, but at most three for one word.
  std::string dealStrings(std::string_view text) const;
  /// Masks in place, with an asterisk for every byte.
  void dealStrings2(std::string& text) const;

  /// Writes a line to the debug log, to try the log.
  static void logTest();

 private:
  std::string masked(std::string_view text, size_t longestMask) const;
  /// 0 when the text does not begin with a banned word.
  size_t bannedPrefixLength(std::string_view text) const;

  /// By their first character.
  std::map<std::string, std::set<std::string>, std::less<>> m_words;
  bool m_built = false;
};
