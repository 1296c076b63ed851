#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// A number or a string to put into a text. It only views the string.
struct TextArgument {
  TextArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  TextArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
  TextArgument(const std::convertible_to<std::string_view> auto& text)
      : value(std::string_view(text)) {}

  std::variant<int64_t, double, std::string_view> value;
};

/// "Coins x2000". Chinese is written without blanks, so such a name has none after it.
std::string nameWithCount(std::string_view name, int count);

std::string formatTextWith(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// Fills the printf-style conversions %d, %i, %u, %f and %s (also as in %02d, %-8s, %.1f or %lld)
/// with the arguments in turn, and turns "%%" into "%". Any other conversion, and one for which no
/// argument is left, stays as it stands. An argument is written as what it is, whichever letter
/// asks for it, so a pattern that came in a download can do no harm.
template <class... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments) {
  return formatTextWith(pattern, {TextArgument(arguments)...});
}
