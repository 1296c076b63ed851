#pragma once

#include <string_view>
#include <vector>

#include "cscommon/tables/WorldTables.h"

/// What the Dan levels ask and cost, the same for the client's checks and the game server's.
namespace DanRules {

inline constexpr int kMapsPerLevel = 6;
inline constexpr int kTopLevel = 10;

/// The level that a synced Dan level is shown as: one past either end of the levels counts as
/// that end, so its page always has a row to show.
int shownLevel(int synced);

/// An extra challenge, with so many bought today already.
int challengePrice(const DanElement& dan, int boughtToday);

/// Seconds until the next challenge may start; zero or less when it may.
int cooldownLeft(const DanElement& dan, int lastChallenge, int now);
/// One diamond for each started minute of what is left.
int cooldownPrice(int left);

/// The level's challenge maps: its six rows of the challenge table in key order, fewer where the
/// table ends.
std::vector<const RamdonbattleElement*> levelMaps(int danLevel);

/// The row whose rewards stand for the level: the last one on its first map.
const RamdonbattleElement* rewardRow(const DanElement& dan);

/// Where the player stands against a level's conditions.
struct Standing {
  int level = 0;
  int prestige = 0;
  int diamonds = 0;
  /// Whether the level's `PASS` checkpoint is passed.
  bool passed = false;
};

/// The four conditions for rising from a level; diamonds are held, not paid.
struct Conditions {
  bool level = false;
  bool prestige = false;
  bool passed = false;
  bool diamonds = false;

  bool all() const { return level && prestige && passed && diamonds; }
};

/// A missing row is met by nothing.
Conditions upgradeConditions(const DanElement& dan, const Standing& standing);

/// Whether the task state holds the level's `PASS` checkpoint as passed at the first grade.
bool passCheckpointPassed(const DanElement& dan, std::string_view taskState);

}  // namespace DanRules
