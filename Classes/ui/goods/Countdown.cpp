/*
 * Formats remaining seconds as clock texts, each function first raising a negative time to zero.
 */
#include "Classes/ui/goods/Countdown.h"

#include <fmt/core.h>

#include <algorithm>

#include "cscommon/base/Calendar.h"

namespace Countdown {

// For 3725 seconds: 3725 / 3600 is 1 hour, the remaining 125 / 60 give 2 minutes, and 3725 % 60
// leaves 5 seconds.
std::string withHours(int seconds) {
  const int left = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour,
                     left % kSecondsPerHour / kSecondsPerMinute, left % kSecondsPerMinute);
}

std::string withEmptyHours(int seconds) {
  const int left = std::max(seconds, 0);
  return fmt::format("00:{:02}:{:02}", left / kSecondsPerMinute, left % kSecondsPerMinute);
}

std::string inMinutes(int seconds) {
  const int left = std::max(seconds, 0);
  return fmt::format("{}:{:02}", left / kSecondsPerMinute, left % kSecondsPerMinute);
}

}  // namespace Countdown
