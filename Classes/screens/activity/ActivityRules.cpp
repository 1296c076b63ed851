/*
 * Holds the rules that the activity pages share: the rows of an activity, the state of a tier, the
 * rules text and the placing of a tip. The functions keep no state; player data comes in as
 * arguments, and the rows are read from the tables.
 */
#include "Classes/screens/activity/ActivityRules.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace ActivityRules {

namespace {

/// Of the places that report the final position, 0 means none was reached.
constexpr int kNoPosition = 0;
constexpr int kMaskBits = 64;

bool contains(std::span<const int> list, int value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

const Act01Element& activityOf(int type) { return Act01Table::instance()->getAct01Element(type); }

std::vector<Act02Element> tiersOf(int type) {
  std::vector<Act02Element> tiers;
  for (const Act02Element& tier : Act02Table::instance()->getAllAct02Element()) {
    if (tier.act_id == type) tiers.push_back(tier);
  }
  return tiers;
}

// Taken wins over every other state, even without a final place. With indexes 1, 2, 3, 10 and
// position 7, tier 10 follows a gap after 3 and covers 4 to 10, so it can be taken; tier 3 has no
// gap before it and needs position 3 exactly.
TierState competitiveTier(std::span<const int> indexes, int index, int position,
                          std::span<const int> taken) {
  if (contains(taken, index)) return TierState::Taken;
  if (position == kNoPosition) return TierState::OutOfReach;

  const auto tier = std::ranges::find(indexes, index);
  if (tier == indexes.end()) return TierState::OutOfReach;
  // A tier after a gap covers the places since the tier before it; any other only its own.
  const bool afterGap = tier != indexes.begin() && index - *std::prev(tier) > 1;
  const bool reached =
      afterGap ? *std::prev(tier) < position && position <= index : position == index;
  return reached ? TierState::CanTake : TierState::OutOfReach;
}

// Here the missing place is tested first, so without one even a taken tier is out of reach. With
// position 3, tiers 1 to 3 can be taken and tier 4 cannot.
TierState consumptionTier(int index, int position, std::span<const int> taken) {
  if (position == kNoPosition) return TierState::OutOfReach;
  if (contains(taken, index)) return TierState::Taken;
  return index <= position ? TierState::CanTake : TierState::OutOfReach;
}

// Bit number index stands for the tier: a mask of 5 marks tiers 0 and 2. The range test must come
// first, as a shift by a negative count or by 64 and more is undefined.
bool isLevelTierTaken(int64_t mask, int index) {
  return index >= 0 && index < kMaskBits && (static_cast<uint64_t>(mask) >> index & 1) != 0;
}

std::string rulesText(int type) {
  std::string text;
  for (bool first = true; const Act02Element& tier : tiersOf(type)) {
    // The line break goes before each tier but the first, so the text has none at its end.
    if (!std::exchange(first, false)) text += '\n';
    text += tier.condition_des;
  }
  return text;
}

// Each axis is decided by itself, and the exact middle counts as the near half. With a visible
// width of 1000 and a tip 200 wide, an anchor at 300 keeps its x, while one at 800 gives 600, so
// the tip ends at the anchor.
engine::Vec2 tipCorner(engine::Vec2 anchor, engine::Size tip, engine::Size visible) {
  return {anchor.x <= visible.width / 2 ? anchor.x : anchor.x - tip.width,
          anchor.y <= visible.height / 2 ? anchor.y : anchor.y - tip.height};
}

}  // namespace ActivityRules
