#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cscommon/base/ValueOpt.h"

/// Replacing in, cutting up and checking texts.
namespace StringOpt {

using ValueOpt::convert;

/// Replaces every `from`, left to right. Inserted text is not searched again.
void replaceStr(std::string& text, std::string_view from, std::string_view to);

/// The pieces between separators. Empty pieces count, except one at the very end.
std::vector<std::string> split(std::string_view text, char separator);

/// The non-empty pieces between any of the characters of `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// Cuts at the first character of `separators`, then at the second after it, and so on. What
/// remains when a character is missing or all are used is the last piece.
std::vector<std::string> splitSequence(std::string_view text, std::string_view separators);

/// Whether the name holds only ASCII letters and digits, full-width forms and CJK ideographs.
bool isValidPlayerName(std::string_view name);

}  // namespace StringOpt
