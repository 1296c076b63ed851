#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// A mistake in a manifest. Whoever catches it adds the file and the line.
struct Mistake : std::runtime_error {
  using runtime_error::runtime_error;
};

/// One stretch of a manifest line between bars: plain words, and options written `key=value`.
struct Clause {
  /// The word at that place; a `Mistake` that asks for `what` when there is none.
  const std::string& word(size_t index, std::string_view what) const;
  bool hasWord(std::string_view wanted) const;
  bool has(std::string_view key) const { return options.contains(key); }
  std::string text(std::string_view key, std::string_view fallback = "") const;
  double number(std::string_view key, double fallback) const;
  /// A whole number within the limits.
  int count(std::string_view key, int fallback, int least, int most) const;
  /// Throws for an option that is not among the blank-separated `keys`.
  void allowOnly(std::string_view keys) const;

  /// The clause with each `from~to` in its options replaced by the value at `progress`, 0 to 1.
  Clause tweened(double progress) const;
  /// Equal only for equal clauses.
  std::string describe() const;

  std::vector<std::string> words;
  std::map<std::string, std::string, std::less<>> options;
  /// The layers of the macro that the clause calls.
  std::vector<Clause> parts;
};

double toNumber(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace art
