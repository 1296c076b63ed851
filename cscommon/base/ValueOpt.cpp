/*
 * Converts numbers and text through fmt and string streams, and splits text at a separator.
 */
#include "cscommon/base/ValueOpt.h"

#include <fmt/core.h>

#include <sstream>

namespace ValueOpt {

std::string convert(float number) { return fmt::format("{:g}", number); }

template <typename T>
T convert(std::string_view text) {
  T value{};
  // A number out of range gives the nearest limit: "70000" as `unsigned short` is 65535.
  std::istringstream(std::string(text)) >> value;
  return value;
}

// The template's body is visible only here, so another type needs its own line to link.
template int convert<int>(std::string_view);
template unsigned short convert<unsigned short>(std::string_view);
template std::string convert<std::string>(std::string_view);

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 forever; the text is then one piece.
  while (!separator.empty()) {
    const size_t end = text.find(separator);
    if (end == text.npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace ValueOpt
