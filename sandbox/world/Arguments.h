#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace sandbox {

/// The words of a console command, taken from the front. A text with blanks stands in double
/// quotes. A word that is missing or no number throws `std::invalid_argument`.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool isEmpty() const { return m_words.empty(); }
  std::string word();
  double number();
  int integer();
  /// The fallback when no word is left.
  int integerOr(int fallback) { return isEmpty() ? fallback : integer(); }

 private:
  std::deque<std::string> m_words;
};

}  // namespace sandbox
