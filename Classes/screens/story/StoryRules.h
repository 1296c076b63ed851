#pragma once

#include <optional>
#include <span>
#include <string>

#include "cscommon/lookups/CheckpointTerms.h"

struct MonsterElement;

/// A checkpoint at one difficulty, and where the player stands with it.
struct Checkpoint {
  /// The section that leaves the choice to the checkpoint screen.
  static constexpr int kAnySection = 0;

  int chapter = 0;
  int section = kAnySection;
  Difficulty difficulty = Difficulty::Simple;

  bool operator==(const Checkpoint&) const = default;

  /// The difficulty as the protocol and the tables number it.
  int star() const { return static_cast<int>(difficulty); }
  /// The default row when there is no such checkpoint.
  const CheckpointElement& row() const;
  CheckpointTerms terms() const { return CheckpointTerms::of(row(), difficulty); }

  bool isPassed() const;
  bool isPlayable() const;
  /// Today's; nothing where there is no limit.
  std::optional<int> fightsLeft() const;
};

/// What the story's screens decide, from the tables and the player state.
namespace StoryRules {

struct ChapterProgress {
  /// One for each section and difficulty that is passed.
  int stars = 0;
  int maxStars = 0;
  bool open = false;
};

/// Chapters count from 1.
int chapterCount();
/// The chapter's checkpoints, from section 1 on.
std::span<const CheckpointElement> sectionsOf(int chapter);
ChapterProgress progressIn(int chapter);

/// The difficulty on which a chapter opens: the highest that the player has reached in it.
Difficulty highestDifficulty(int chapter);
/// Section 1 when none is playable.
int lastPlayableSection(int chapter, Difficulty difficulty);
/// What the checkpoint screen shows after a battle.
Checkpoint nextAfter(const Checkpoint& fought, bool wasPassedBefore);

enum class Obstacle { Locked, TooLittleStamina, NotPassed, NoFightsLeft };

/// The first reason why not, in the order that the player is told.
std::optional<Obstacle> obstacleToChallenge(const Checkpoint& checkpoint);
std::optional<Obstacle> obstacleToSweep(const Checkpoint& checkpoint);

/// The first elite enemy, else the first one; an invalid row when there are none.
const MonsterElement& bossOf(const Checkpoint& checkpoint);
/// The name under which the analytics service counts the checkpoint's battles.
std::string missionName(const Checkpoint& checkpoint);

}  // namespace StoryRules
