#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

/// Lenient conversions between numbers and text.
namespace ValueOpt {

/// The decimal text of a number.
std::string convert(std::integral auto number) { return std::to_string(number); }

/// Up to six significant digits, in exponent form for large and small values.
std::string convert(float number);

/// The first number (`int`, `unsigned short`) or word (`std::string`) of the text, after any white
/// space. The rest is ignored; a text that does not start with a number gives 0.
template <typename T>
T convert(std::string_view text);

/// The pieces between whole `separator`s, empty ones included: there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

}  // namespace ValueOpt
