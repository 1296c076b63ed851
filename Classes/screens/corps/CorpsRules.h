#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The rules of the corps screens, without widgets.
namespace CorpsRules {

enum Job : int { kNoJob = 0, kCommander = 1, kViceCommander = 2, kMember = 3 };

inline constexpr int kCorpsPerPage = 5;
inline constexpr int kMembersPerPage = 3;
inline constexpr int kSecondsPerDay = 86400;

/// Rounded up; none for a count of 0 or less.
int pageCount(int count, int perPage);

/// Whether a corps name holds a blank. UTF-8 has no byte 0x20 inside a character, so any such byte
/// is a blank, after whatever character it follows.
bool hasBlank(std::string_view name);

/// "tuan_zhang", "fu_tuan_zhang", "jun_tuan_cheng_yuan", or empty.
std::string_view jobKey(int job);
/// The name of a class by its job 1 to 7, or empty. A house's class is its own servant's job.
std::string_view classKey(int job);

/// The month and day of a UTC time, as "3 yue 14 ri" in the UI texts.
std::string joinDate(int64_t time);
/// 1 during the first day after joining.
int daysInCorps(int now, int joinTime);
int daysOffline(int now, int offlineTime);
/// The hours and minutes to the next midnight (UTC): "5:07", and "24:00" at midnight.
std::string timeToRefresh(int serverTime);

/// Which of the home's action buttons are enabled.
struct Actions {
  bool kick = false;
  bool setVice = false;
  bool removeVice = false;
  bool addFriend = false;
  bool leave = false;

  bool operator==(const Actions&) const = default;
};
/// `selectedJobs` are the jobs of the ticked members that have a row.
Actions actionsFor(int ownJob, std::span<const int> selectedJobs, bool ownSelected);

/// One of the eight sciences that the science tab lists.
struct Science {
  std::string_view filler;
  std::string_view nameKey;
  std::string_view descriptionKey;
  std::string_view icon;
};
inline constexpr int kSciencesShown = 8;
extern const std::array<Science, kSciencesShown> kSciences;
/// The key of the legion table for a science at a level.
constexpr int legionKey(int skill, int level) { return 10 * skill + level; }

}  // namespace CorpsRules
