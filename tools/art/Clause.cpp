/*
 * Looks up and checks the words and options of a manifest line, which stay strings until a caller
 * asks for a number. An unusable value ends in a `Mistake`, so callers need no error codes.
 * `tweened` works on a copy, and the free functions at the end do the string work for it and for
 * the code that reads and draws manifests.
 */
#include "tools/art/Clause.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace art {
namespace {

// Keeps every parsed number small enough that the casts to `int` in `count` and in the manifest's
// ranges cannot overflow.
constexpr double kLargestNumber = 1e5;

/// "0~100~40" passes through its stops at even steps.
double tween(std::string_view stops, double progress) {
  // Needs at least two stops, which `withTweens` ensures by passing only text with a "~". At
  // progress 0.75 the place is 1.5, halfway from 100 to 40, so the result is 70. At progress 1 the
  // place is 2, and the cap on `from` keeps the last pair in use.
  const auto values = split(stops, '~');
  const double place = progress * static_cast<double>(values.size() - 1);
  const size_t from = std::min(static_cast<size_t>(place), values.size() - 2);
  return std::lerp(toNumber(values[from]), toNumber(values[from + 1]),
                   place - static_cast<double>(from));
}

// Widens each "~" to the run of number characters around it: "10~20,5" at 0.5 becomes "15.000,5".
// The inserted number has no "~", so the loop ends. At the string's ends `npos` works out as a
// start of 0 and a length that is cut to what is left.
std::string withTweens(std::string value, double progress) {
  constexpr std::string_view kTweenCharacters = "0123456789.-~";
  for (size_t mark = value.find('~'); mark != std::string::npos; mark = value.find('~')) {
    const size_t start = value.find_last_not_of(kTweenCharacters, mark) + 1;
    const size_t length = value.find_first_not_of(kTweenCharacters, mark) - start;
    value.replace(start, length,
                  fmt::format("{:.3f}", tween(value.substr(start, length), progress)));
  }
  return value;
}

}  // namespace

const std::string& Clause::word(size_t index, std::string_view what) const {
  if (index >= words.size()) throw Mistake(fmt::format("{} is missing", what));
  return words[index];
}

bool Clause::hasWord(std::string_view wanted) const {
  return std::ranges::find(words, wanted) != words.end();
}

std::string Clause::text(std::string_view key, std::string_view fallback) const {
  const auto found = options.find(key);
  return found == options.end() ? std::string(fallback) : found->second;
}

double Clause::number(std::string_view key, double fallback) const {
  return has(key) ? toNumber(text(key)) : fallback;
}

int Clause::count(std::string_view key, int fallback, int least, int most) const {
  // The cast drops the fraction before the limits are tested, so 2.9 counts as 2.
  const int value = static_cast<int>(number(key, fallback));
  if (value < least || value > most) {
    throw Mistake(fmt::format("{} must be from {} to {}", key, least, most));
  }
  return value;
}

void Clause::allowOnly(std::string_view keys) const {
  const auto allowed = split(keys, ' ');
  for (const auto& [key, value] : options) {
    if (std::ranges::find(allowed, key) == allowed.end()) {
      throw Mistake(fmt::format("unknown option \"{}\" (known here: {})", key, keys));
    }
  }
}

Clause Clause::tweened(double progress) const {
  Clause result = *this;
  // Only options change; the words, captions among them, keep a "~" as it is.
  for (auto& [key, value] : result.options) value = withTweens(value, progress);
  for (Clause& part : result.parts) part = part.tweened(progress);
  return result;
}

std::string Clause::describe() const {
  std::string description;
  for (const std::string& each : words) description += each + '\n';
  // The map is sorted, so writing the same options in another order gives the same description.
  for (const auto& [key, value] : options) description += fmt::format("{}={}\n", key, value);
  for (const Clause& part : parts) description += part.describe();
  return fmt::format("({})", description);
}

double toNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Trailing characters leave `ptr` short of the end. The negated comparison also turns away NaN,
  // for which every comparison is false.
  if (result.ec != std::errc() || result.ptr != end || !(std::abs(value) <= kLargestNumber)) {
    throw Mistake(fmt::format("\"{}\" is not a number", text));
  }
  return value;
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Starts with one piece, so even an empty text gives a piece and callers may use `front` and
  // `back` unchecked.
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  // Goes on after the inserted text, so a `to` that contains `from` is not replaced again. `from`
  // must not be empty, since that matches everywhere.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace art
