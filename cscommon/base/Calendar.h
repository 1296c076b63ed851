#pragma once

#include <cstdint>
#include <ctime>

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// Seconds since 1970 as a date and a time of day; all zero for a time that no calendar holds.
std::tm localTimeOf(int64_t time);
std::tm utcTimeOf(int64_t time);

/// Every fourth year counts as a leap year.
int daysInMonth(const std::tm& date);
