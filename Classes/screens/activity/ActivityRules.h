#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cscommon/tables/ShopTables.h"
#include "engine/Geometry.h"

/// The page types of the activities panel: each is the `act_id` of its activity.
enum class ActivityType {
  FirstRecharge = 1,
  LevelUp = 2,
  LongLevelUp = 3,
  Information = 4,
  MoreInformation = 5,
  VipRanking = 6,
  CompetitiveRanking = 7,
  Consumption = 8,
  LimitedServant = 9,
  VipReward = 10,
};

/// What a reward tier of a page shows. The numbers are those the pages have always used.
enum class TierState { None = 0, Taken = 1, OutOfReach = 2, CanTake = 3 };

/// How long a ranking activity has left, as the server counts it.
namespace ActivityDays {
inline constexpr int kOver = -1;
inline constexpr int kNotOpen = -2;
constexpr bool isRunning(int days) { return days >= 1; }
}  // namespace ActivityDays

namespace ActivityRules {

/// The activity of that type, or the default row.
const Act01Element& activityOf(int type);
/// The reward tiers of an activity, in table order.
std::vector<Act02Element> tiersOf(int type);

/// A tier of the competitive ranking, for the final position `position`. A tier that follows a gap
/// in the `indexes` covers the places after the tier before it up to its own; any other tier is
/// taken by its own place alone.
TierState competitiveTier(std::span<const int> indexes, int index, int position,
                          std::span<const int> taken);
/// A tier of the consumption ranking: every tier up to the one reached can be taken.
TierState consumptionTier(int index, int position, std::span<const int> taken);
/// Whether the level-up tier of that `index` is marked in the mask; never for one outside 0 to 63.
bool isLevelTierTaken(int64_t mask, int index);

/// The conditions of an activity's tiers, a line each.
std::string rulesText(int type);

/// The corner of a tip beside the point `anchor`, so that the tip opens towards the middle.
engine::Vec2 tipCorner(engine::Vec2 anchor, engine::Size tip, engine::Size visible);

}  // namespace ActivityRules
