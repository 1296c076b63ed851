#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/servant/StatPreview.h"
#include "cscommon/servant/Feeding.h"

/// What feeding servants to a target would give, and which servants may be fed.
namespace FeedingRules {

inline constexpr size_t kMostMaterials = 8;
/// The automatic choice takes servants of this grade and below.
inline constexpr int kAutomaticTopTone = 1;
/// The forecast climbs while the level is at most this, so it can reach one more.
inline constexpr int kHighestWalkedLevel = 100;

/// Owned, in no line-up or training slot, and not the target.
bool mayBeFed(const LogicPlayer& player, int packIndex, int target);

/// Up to eight that may be fed and are of a low grade, in pack order.
std::vector<int> automaticMaterials(const LogicPlayer& player, int target);

struct Forecast {
  int level = 0;
  int64_t addedExp = 0;
  /// What stays on the bar after the climb.
  int64_t pool = 0;
  int gold = 0;
  int life = 0;
  int attack = 0;
  /// The forecast level lies above the player's own.
  bool beyond = false;
  /// The first item that the levels take; none when they take nothing.
  std::optional<NeededItem> item;
};

/// The target fed on those materials; a place without a servant adds nothing. Its life and attack
/// are grown as the server grows them.
Forecast forecast(const PBPlayerServantCoreWraper& target,
                  std::span<const PBPlayerServantCoreWraper> materials, int playerLevel,
                  const StatPreview& stats);

/// The coins that feeding those materials costs.
int goldCost(std::span<const PBPlayerServantCoreWraper> materials);

enum class Refusal { Coins, NoTarget, NoMaterials, Beyond, Items };

/// The first reason why the feed cannot be sent, in the order the player is told.
std::optional<Refusal> refusalToFeed(const LogicPlayer& player, int target, size_t materials,
                                     const Forecast& forecast);

}  // namespace FeedingRules
