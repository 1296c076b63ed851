#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace journey {

/// Why a journey did not hold.
using Failure = std::runtime_error;

/// The words of a step, taken from the front. A word that is missing or wrong is a `Failure`.
class Words {
 public:
  /// A text with blanks stands in double quotes; a word that begins with '#' starts a comment.
  explicit Words(std::string_view line = {});

  bool isEmpty() const { return m_words.empty(); }
  bool startsWithNumber() const;
  std::string take();
  double takeNumber();
  /// The words before the keyword, which is taken too.
  Words takeUpTo(std::string_view keyword);
  /// All that is left, each word in quotes.
  std::string takeRest();
  void expectEnd() const;

 private:
  std::deque<std::string> m_words;
};

struct Step {
  /// "file:line", followed by the places that include it.
  std::string place;
  std::string line;
};

/// The steps of a journey's file, with its includes written out. Those are looked for beside the
/// including file and then in `sharedFolder`.
std::vector<Step> readScript(const std::string& path, const std::string& sharedFolder);

}  // namespace journey
