#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The rules of the tower lists: which level opens a tower, on which days it is open, what a bought
/// reset costs and where the list scrolls back to.
namespace TowerRules {

/// Weekdays count from 1 for Monday to 7 for Sunday.
inline constexpr int kSunday = 7;

/// The feature key that opens the tower, for the first twelve; the towers pair up.
std::optional<std::string> unlockKey(int tower);
/// The feature key that opens the random tower, for the first eight; the rest never open.
std::optional<std::string> randomUnlockKey(int tower);
/// The player level that the key asks for.
int unlockLevel(std::string_view key);

/// Whether `days`, decimal digits of weekdays, holds the weekday. None for an empty text.
bool isOpenOn(std::string_view days, int weekday);
/// Today, by the local clock.
bool isOpenToday(std::string_view days);
/// "1,3,5" for "135".
std::string openDaysText(std::string_view days);

/// The price of the next bought reset: it rises with each bought today, up to a cap.
int resetPrice(int boughtToday);

/// Where the list jumps after a map of that tower closed, in percent, 0 to 100.
float scrollPercent(int lastTower, int towers);

/// The keys of the VIP tip at the limit of bought resets.
struct LimitTexts {
  std::string_view message;
  std::string_view advice;

  bool operator==(const LimitTexts&) const = default;
};
LimitTexts limitTexts(int vipLevel);

}  // namespace TowerRules
