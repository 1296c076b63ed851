#include "cscommon/base/Calendar.h"

std::tm localTimeOf(int64_t time) {
  const auto seconds = static_cast<std::time_t>(time);
  std::tm parts{};
  return localtime_r(&seconds, &parts) ? parts : std::tm{};
}

std::tm utcTimeOf(int64_t time) {
  const auto seconds = static_cast<std::time_t>(time);
  std::tm parts{};
  return gmtime_r(&seconds, &parts) ? parts : std::tm{};
}
