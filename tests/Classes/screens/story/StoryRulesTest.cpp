/*
 * Checks the rules that decide which checkpoint comes next, which chapters are open, what stops a
 * fight or a sweep, and who the boss is. The rules read the tables and the player's recorded
 * progress, so each test sets up both before it asks. No screen is involved.
 */
#include "Classes/screens/story/StoryRules.h"

#include "cscommon/lookups/TableUtil.h"
#include "cscommon/protocol/Progress.h"
#include "cscommon/tables/ServantTables.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

using namespace StoryRules;
using enum Difficulty;

/// Chapters 1 and 2 have two sections each, chapter 3 none.
class StoryRulesTest : public PlayerTest {
 protected:
  StoryRulesTest() {
    TownTable::instance()->assign({{.ID = 1}, {.ID = 2}, {.ID = 3}});
    CheckpointTable::instance()->assign({{.ID = 101, .CHAPTER = 1, .POINT = 1},
                                         {.ID = 102, .CHAPTER = 1, .POINT = 2},
                                         {.ID = 201, .CHAPTER = 2, .POINT = 1},
                                         {.ID = 202, .CHAPTER = 2, .POINT = 2}});
    OptionalTable::instance()->assign({{.NUMBER = Option::SimpleStamina, .VALUE = 4},
                                       {.NUMBER = Option::NormalAttempts, .VALUE = 5},
                                       {.NUMBER = Option::NormalStamina, .VALUE = 6},
                                       {.NUMBER = Option::EliteAttempts, .VALUE = 3},
                                       {.NUMBER = Option::EliteStamina, .VALUE = 10}});
    // The checkpoints are found through an index, which has to be rebuilt after the table's rows
    // change.
    reindex();
  }

  static void pass(const Checkpoint& checkpoint) {
    Progress::markPassed(player().TaskState, checkpoint.chapter, checkpoint.section,
                         checkpoint.star());
  }
};

TEST_F(StoryRulesTest, FirstVictoriesLeadThroughTheDifficultiesAndOnToTheNextChapter) {
  const struct {
    Checkpoint won;
    Checkpoint next;
  } steps[] = {
      {{1, 1, Simple}, {1, 2, Simple}}, {{1, 2, Simple}, {1, 1, Normal}},
      {{1, 1, Normal}, {1, 2, Normal}}, {{1, 2, Normal}, {1, 1, Elite}},
      {{1, 1, Elite}, {1, 2, Elite}},   {{1, 2, Elite}, {2, 1, Simple}},
  };
  for (int stars = 1; const auto& [won, expected] : steps) {
    // The victory is recorded first, because the section looked up below depends on it.
    pass(won);
    Checkpoint next = nextAfter(won, /*wasPassedBefore=*/false);
    // nextAfter settles chapter and difficulty; the section is taken from the furthest one the
    // player may play there.
    next.section = lastPlayableSection(next.chapter, next.difficulty);
    EXPECT_EQ(next, expected) << stars;
    EXPECT_EQ(nextAfter(won, /*wasPassedBefore=*/true), won);
    EXPECT_EQ(progressIn(1).stars, stars);
    // Two stars mean that both Simple sections of chapter 1 are won, which is enough to open
    // chapter 2.
    EXPECT_EQ(progressIn(2).open, stars >= 2);
    ++stars;
  }
  // Two sections in three difficulties.
  EXPECT_EQ(progressIn(1).maxStars, 6);
}

TEST_F(StoryRulesTest, TheLastChapterLeadsToItself) {
  TownTable::instance()->assign({{.ID = 1}});
  pass({1, 2, Elite});
  EXPECT_EQ(nextAfter({1, 2, Elite}, /*wasPassedBefore=*/false).chapter, 1);
}

TEST_F(StoryRulesTest, AChapterWithoutSectionsNeverOpens) {
  // Wins the last Simple section of chapter 2, which would open chapter 3 if it had sections.
  pass({2, 2, Simple});
  EXPECT_FALSE(progressIn(3).open);
  EXPECT_EQ(progressIn(3).maxStars, 0);
  // With no section to offer, the answer falls back to 1 rather than 0.
  EXPECT_EQ(lastPlayableSection(3, Simple), 1);
}

TEST_F(StoryRulesTest, TheFirstObstacleIsTold) {
  for (const Checkpoint& won : {Checkpoint{1, 1, Simple}, {1, 2, Simple}, {1, 1, Normal}})
    pass(won);
  using enum Obstacle;
  // The rows fix the order of the checks. A challenge reports Locked, then stamina, then fights; a
  // sweep reports stamina, then NotPassed, then fights. With 5 stamina and 5 fights, Normal lacks
  // both and reports stamina. Simple has no limit of fights, so 200 do not matter.
  const struct {
    Checkpoint checkpoint;
    int stamina;
    uint8_t normalFights;
    std::optional<Obstacle> challenge, sweep;
  } cases[] = {
      {{1, 1, Simple}, 4, 200, {}, {}},
      {{1, 1, Simple}, 3, 0, TooLittleStamina, TooLittleStamina},
      {{1, 1, Normal}, 6, 4, {}, {}},
      {{1, 1, Normal}, 6, 5, NoFightsLeft, NoFightsLeft},
      {{1, 1, Normal}, 5, 5, TooLittleStamina, TooLittleStamina},
      {{1, 2, Normal}, 6, 5, NoFightsLeft, NotPassed},
      {{1, 1, Elite}, 9, 0, Locked, TooLittleStamina},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    player().BasePhysical = test.stamina;
    Progress::setFightCount(player().ArrNormalCopyFightTimes, 1, test.checkpoint.section,
                            test.normalFights);
    EXPECT_EQ(obstacleToChallenge(test.checkpoint), test.challenge);
    EXPECT_EQ(obstacleToSweep(test.checkpoint), test.sweep);
  }
}

TEST_F(StoryRulesTest, TheBossIsTheFirstEliteOrElseTheFirstMonster) {
  MonsterTable::instance()->assign({{.ID = 7, .Elite = 0}, {.ID = 8, .Elite = 1}});
  CheckpointElement row{.ID = 101, .CHAPTER = 1, .POINT = 1};
  // The first digit of a FORMATION column is the difficulty. Simple holds just monster 7; Normal
  // holds 7 before 8, but 8 is elite and wins. Elite has no monsters and yields an invalid row.
  row.FORMATION12 = row.FORMATION22 = 7;
  row.FORMATION25 = 8;
  CheckpointTable::instance()->assign({row});
  reindex();
  EXPECT_EQ(bossOf({1, 1, Simple}).ID, 7);
  EXPECT_EQ(bossOf({1, 1, Normal}).ID, 8);
  EXPECT_FALSE(bossOf({1, 1, Elite}).valid);
}

}  // namespace
