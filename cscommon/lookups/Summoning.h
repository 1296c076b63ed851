#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "cscommon/protocol/SyncedValues.h"

/// The rules of summoning that the client and the server share: what each kind pays with, and the
/// guide point at which a diamond summon is free.
namespace Summoning {

/// One summon kind; the summoning table's row has the kind as its key.
struct Kind {
  int kind;
  int scrollItem;
  int32_t SyncedValues::*currency;
};

inline constexpr Kind kKinds[] = {{1, 1008001, &SyncedValues::MoneyCoin},
                                  {2, 1008003, &SyncedValues::MoneyDiamond},
                                  {3, 1008002, &SyncedValues::MoneyFriendPoint}};

/// Null for a kind outside 1 to 3.
const Kind* kindOf(int kind);

/// A one draw takes one scroll and a ten draw ten.
inline constexpr int kScrollsForOne = 1;
inline constexpr int kScrollsForTen = 10;

/// A point of the newbie guide: its group (from 1) and its step.
struct GuidePoint {
  int group;
  int step;
};
/// The guide point of the guided summon, read from its setting; none below group 1.
std::optional<GuidePoint> guidePoint();
/// Whether the group's byte of the progress equals the step. Four bytes a word, the group's first
/// in the lowest; a word past the list reads as 0.
bool isGuideStep(std::span<const int32_t> progress, int group, int step);

}  // namespace Summoning
