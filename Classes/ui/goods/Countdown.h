#pragma once

#include <string>

/// Texts for the seconds that are left. A time that has run out reads as zero.
namespace Countdown {

/// "01:02:05"; the hours take more digits when they need them.
std::string withHours(int seconds);
/// "00:62:05": the minutes uncapped behind an hour that always reads zero.
std::string withEmptyHours(int seconds);
/// "62:05"
std::string inMinutes(int seconds);

}  // namespace Countdown
