/*
 * Formats text and numbers for display.
 */
#include "Classes/ui/kit/Texts.h"

#include <fmt/core.h>

#include "cscommon/base/StringOpt.h"

std::string withLineBreaks(std::string_view text) {
  std::string broken(text);
  StringOpt::replaceStr(broken, "\\n", "\n");
  return broken;
}

std::string outOf(int64_t count, int64_t limit) { return fmt::format("{}/{}", count, limit); }

float percentOf(double part, double whole) {
  // 3 of 4 gives 75. The result is not capped: 5 of 4 gives 125. A negative whole gives 0 too.
  return whole > 0 ? static_cast<float>(part / whole * 100) : 0;
}
