/*
 * Answers the story screens' questions by joining table rows with the player's current state.
 * Nothing is cached: Checkpoint asks the tables and player objects again on each call, and the
 * StoryRules functions build progress, default choices and obstacles from those answers. A result
 * is therefore a snapshot, to be asked for again after a battle.
 */
#include "Classes/screens/story/StoryRules.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "cscommon/lookups/CheckpointTableUtil.h"
#include "cscommon/tables/ServantTables.h"

const CheckpointElement& Checkpoint::row() const {
  return CheckpointTableUtil::instance()->getChapter(chapter, section);
}

bool Checkpoint::isPassed() const {
  return LogicPlayer::instance()->isMainTaskFinish(chapter, section, star());
}

bool Checkpoint::isPlayable() const {
  // The row is tested first, so a checkpoint without a valid row is never playable, whatever the
  // player module would say.
  return row().valid && PlayerModule::instance()->canChanllengeMainTask(chapter, section, star());
}

std::optional<int> Checkpoint::fightsLeft() const {
  const std::optional<int> perDay = terms().fightsPerDay;
  if (!perDay) return std::nullopt;
  const bool elite = difficulty == Difficulty::Elite;
  // The module is told only whether the fight is elite, so Simple and Normal ask for the same
  // count. With 3 fights a day and 2 fought, 1 is left.
  return *perDay - PlayerModule::instance()->getCopyFightTimes(chapter, section, elite);
}

namespace StoryRules {
namespace {

constexpr int kFirstSection = 1;
constexpr int kNoMonster = -1;

int sectionCount(int chapter) { return static_cast<int>(sectionsOf(chapter).size()); }

bool lacksStaminaFor(const Checkpoint& checkpoint) {
  return LogicPlayer::instance()->BasePhysical < checkpoint.terms().stamina;
}

bool hasNoFightsLeft(const Checkpoint& checkpoint) {
  const std::optional<int> left = checkpoint.fightsLeft();
  // An empty optional means no daily limit, so it must not count as zero fights left.
  return left && *left <= 0;
}

}  // namespace

int chapterCount() { return static_cast<int>(TownTable::instance()->getAllTownElement().size()); }

std::span<const CheckpointElement> sectionsOf(int chapter) {
  const std::span rows = CheckpointTableUtil::instance()->getChapterAllSection(chapter);
  // The row at index 0 is dropped, so 11 rows give 10 sections. The empty case is kept apart
  // because a subspan that starts beyond the end is undefined.
  return rows.empty() ? rows : rows.subspan(kFirstSection);
}

ChapterProgress progressIn(int chapter) {
  ChapterProgress progress{.open = Checkpoint{chapter, kFirstSection}.isPlayable()};
  for (const CheckpointElement& row : sectionsOf(chapter)) {
    for (const Difficulty difficulty : kDifficulties) {
      ++progress.maxStars;
      if (Checkpoint{row.CHAPTER, row.POINT, difficulty}.isPassed()) ++progress.stars;
    }
  }
  return progress;
}

Difficulty highestDifficulty(int chapter) {
  const auto isReached = [chapter](Difficulty difficulty) {
    return Checkpoint{chapter, kFirstSection, difficulty}.isPlayable();
  };
  if (!isReached(Difficulty::Normal)) return Difficulty::Simple;
  return isReached(Difficulty::Elite) ? Difficulty::Elite : Difficulty::Normal;
}

int lastPlayableSection(int chapter, Difficulty difficulty) {
  // Searches from the last section down and returns section 1 without testing it. An empty chapter
  // has a count of 0, skips the loop and also gives 1.
  for (int section = sectionCount(chapter); section > kFirstSection; --section) {
    if (Checkpoint{chapter, section, difficulty}.isPlayable()) return section;
  }
  return kFirstSection;
}

Checkpoint nextAfter(const Checkpoint& fought, bool wasPassedBefore) {
  if (wasPassedBefore) return fought;
  const Checkpoint hardest{fought.chapter, sectionCount(fought.chapter), Difficulty::Elite};
  // Only passing the last section on Elite moves on: from chapter 3 to 4, for example. The minimum
  // keeps the player in the final chapter when there is no next one.
  const int chapter =
      hardest.isPassed() ? std::min(fought.chapter + 1, chapterCount()) : fought.chapter;
  return {chapter, Checkpoint::kAnySection, highestDifficulty(chapter)};
}

std::optional<Obstacle> obstacleToChallenge(const Checkpoint& checkpoint) {
  if (!checkpoint.isPlayable()) return Obstacle::Locked;
  if (lacksStaminaFor(checkpoint)) return Obstacle::TooLittleStamina;
  if (hasNoFightsLeft(checkpoint)) return Obstacle::NoFightsLeft;
  return std::nullopt;
}

std::optional<Obstacle> obstacleToSweep(const Checkpoint& checkpoint) {
  // Unlike a challenge, a sweep never reports Locked, and too little stamina is reported ahead of
  // a checkpoint not yet passed.
  if (lacksStaminaFor(checkpoint)) return Obstacle::TooLittleStamina;
  if (!checkpoint.isPassed()) return Obstacle::NotPassed;
  if (hasNoFightsLeft(checkpoint)) return Obstacle::NoFightsLeft;
  return std::nullopt;
}

const MonsterElement& bossOf(const Checkpoint& checkpoint) {
  const MonsterElement* first = nullptr;
  for (const int id : CheckpointTableUtil::getMonsterGroup(checkpoint.row(), checkpoint.star())) {
    const MonsterElement& monster = MonsterTable::instance()->getMonsterElement(id);
    if (id == kNoMonster || !monster.valid) continue;
    // An elite ends the search at once, while the first ordinary monster is only remembered. For
    // ids -1, 7, 9 with 9 elite the result is 9; without an elite it is 7.
    if (monster.Elite != 0) return monster;
    if (!first) first = &monster;
  }
  return first ? *first : MonsterTable::defaultRow();
}

std::string missionName(const Checkpoint& checkpoint) {
  return fmt::format("第{}章 第{}节", checkpoint.chapter, checkpoint.section);
}

}  // namespace StoryRules
