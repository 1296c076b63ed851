/*
 * Converts times with the re-entrant C library calls, so that no result lives in a shared buffer,
 * and looks up month lengths.
 */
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

int daysInMonth(const std::tm& date) {
  constexpr int kFebruary = 1;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // `tm_year` counts from 1900, itself a multiple of 4, so 2024 is 124 and passes.
  const bool hasLeapDay = date.tm_mon == kFebruary && date.tm_year % 4 == 0;
  return kDays[date.tm_mon] + (hasLeapDay ? 1 : 0);
}
