/*
 * Fills printf-style patterns without calling printf. `formatTextWith` walks from one '%' to the
 * next, `parseConversion` reads what follows it, and a visit on the argument's variant picks the
 * `render` overload by the type held, not by the letter. Each overload ends in `padded`, so blanks
 * are added last, to a width counted in bytes.
 */
#include "cscommon/base/TextFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr size_t kMostDigits = 2;  // of a width or precision, which bounds the result
constexpr int kDefaultPrecision = 6;

struct Conversion {
  std::string_view flags;
  size_t width = 0;
  std::optional<int> precision;
  char letter = 0;
  /// What follows it in the pattern.
  std::string_view rest;

  bool has(char flag) const { return flags.find(flag) != std::string_view::npos; }
};

/// Takes up to `most` characters of `set` from the front of the text.
std::string_view take(std::string_view& text, std::string_view set, size_t most) {
  // When the whole text is in `set` the search gives `npos`; `min` turns that into `most`, and
  // `substr` clips it to the text.
  const std::string_view taken = text.substr(0, std::min(text.find_first_not_of(set), most));
  text.remove_prefix(taken.size());
  return taken;
}

int takeNumber(std::string_view& text) {
  int number = 0;
  // No digits give 0, so "%.f" has precision 0. Of "%123d" only 12 is taken; the 3 is then no
  // valid letter, and the conversion stays as text.
  for (const char digit : take(text, kDigits, kMostDigits)) number = number * 10 + (digit - '0');
  return number;
}

/// The conversion at the start of `text`, which follows a '%'.
std::optional<Conversion> parseConversion(std::string_view text) {
  Conversion conversion;
  // Flags come before the width, so the 0 of "%05d" is a flag and the 5 the width.
  conversion.flags = take(text, "-+0", 3);
  conversion.width = static_cast<size_t>(takeNumber(text));
  if (!take(text, ".", 1).empty()) conversion.precision = takeNumber(text);
  // Length marks are dropped, as each whole number is already held in 64 bits.
  take(text, "l", 2);
  const std::string_view letter = take(text, "diufs", 1);
  if (letter.empty()) return std::nullopt;
  conversion.letter = letter.front();
  conversion.rest = text;
  return conversion;
}

std::string padded(std::string text, const Conversion& conversion) {
  // The `min` keeps the unsigned difference from wrapping when the text is longer than the width.
  const size_t missing = conversion.width - std::min(conversion.width, text.size());
  return text.insert(conversion.has('-') ? text.size() : 0, missing, ' ');
}

std::string paddedNumber(std::string number, const Conversion& conversion) {
  // The sign goes in before the zeros are counted, so it takes up part of the width: 7 under
  // "%+04d" becomes "+007". As '-' overrides '0', a left-aligned number gets blanks instead.
  if (conversion.has('+') && !number.starts_with('-')) number.insert(0, 1, '+');
  if (conversion.has('0') && !conversion.has('-') && number.size() < conversion.width) {
    const size_t afterSign = number.find_first_not_of("+-");
    number.insert(afterSign, conversion.width - number.size(), '0');
  }
  return padded(std::move(number), conversion);
}

std::string render(std::string_view text, const Conversion& conversion) {
  return padded(std::string(text), conversion);
}

// Only 'f' uses the precision. Under any other letter the number is written in its shortest exact
// form, so 2.5 under "%d" stays "2.5".
std::string render(double number, const Conversion& conversion) {
  const int precision = conversion.precision.value_or(kDefaultPrecision);
  return paddedNumber(conversion.letter == 'f' ? fmt::format("{:.{}f}", number, precision)
                                               : fmt::format("{}", number),
                      conversion);
}

std::string render(int64_t number, const Conversion& conversion) {
  if (conversion.letter == 'f') return render(static_cast<double>(number), conversion);
  // For a whole number the precision is the least count of digits.
  const int width = conversion.precision.value_or(0) + (number < 0 ? 1 : 0);
  // The sign is no digit, so a negative number gets one more place: -5 under "%.3d" has width 4
  // and becomes "-005".
  return paddedNumber(fmt::format("{:0{}}", number, width), conversion);
}

}  // namespace

std::string formatTextWith(std::string_view pattern,
                           std::initializer_list<TextArgument> arguments) {
  std::string text;
  const TextArgument* next = arguments.begin();
  for (size_t percent = 0; (percent = pattern.find('%')) != std::string_view::npos;) {
    text += pattern.substr(0, percent);
    pattern.remove_prefix(percent + 1);

    const std::optional<Conversion> conversion = parseConversion(pattern);
    if (conversion && next != arguments.end()) {
      // Only a conversion that parsed uses up an argument. Its text goes straight to the result
      // and is not scanned again, so a '%' inside it stays plain.
      text += std::visit([&](auto value) { return render(value, *conversion); }, next++->value);
      pattern = conversion->rest;
    } else {
      text += '%';
      // Drops the second '%' of "%%". After any other failed conversion nothing is taken here, and
      // its remaining characters are copied as ordinary text.
      take(pattern, "%", 1);
    }
  }
  return text += pattern;
}

std::string nameWithCount(std::string_view name, int count) {
  // In UTF-8, the East Asian scripts (U+3000 and up) begin with this byte or a higher one.
  constexpr unsigned char kFirstEastAsianLeadByte = 0xE3;
  // Continuation bytes end at 0xBF, so only lead bytes can match. Four-byte characters, emoji
  // among them, match too and also lose the blank.
  const bool isEastAsian =
      std::ranges::any_of(name, [](unsigned char byte) { return byte >= kFirstEastAsianLeadByte; });
  return fmt::format("{}{}x{}", name, isEastAsian ? "" : " ", count);
}
