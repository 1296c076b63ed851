/*
 * Checks, row by row, where a tapped task sends the player. Each row builds a task from its kind
 * and two parameters, passes it to jumpOf and compares the whole Jump, so a wrong number fails as
 * a wrong target does.
 */
#include "Classes/screens/city/TaskJumps.h"

#include <gtest/gtest.h>

namespace {

using TaskJumps::Jump;
using TaskJumps::Target;

TEST(TaskJumps, AGoalLeadsToTheScreenWhereItIsDone) {
  const struct {
    int kind, first, second;
    // For kind 1, 206 splits by hundreds into 2 and 6, and a second parameter of 7 becomes 1.
    Jump jump;
  } cases[] = {
      {1, 206, 2, {Target::Checkpoint, 2, 6, 2}},
      {1, 101, 7, {Target::Checkpoint, 1, 1, 1}},
      {1, 0, 1, {Target::Checkpoint, 0, 0, 1}},
      {2, 1, 0, {Target::DanChallenge}},
      {3, 4, 0, {Target::TrialTower, 4}},
      {5, 0, 0, {Target::ServantHall}},
      {6, 1, 0, {Target::SummoningHall, 3}},
      {6, 2, 0, {Target::SummoningHall, 1}},
      {6, 4, 0, {}},
      {7, 0, 0, {Target::Arena}},
      {9, 0, 0, {Target::SkillForgetting}},
      {11, 2, 0, {Target::TeamFormation}},
      {11, 3, 0, {Target::SummoningHall, 2}},
      {11, 1, 0, {}},
      {12, 0, 0, {Target::Friends}},
      {14, 1, 0, {Target::Corps}},
      {14, 2, 0, {}},
      {10, 1, 0, {}},
      {13, 1, 0, {}},
  };
  for (const auto& c : cases) {
    const TaskElement task{.CONDITIONTYPE = c.kind, .TASKPARA1 = c.first, .TASKPARA2 = c.second};
    EXPECT_EQ(TaskJumps::jumpOf(task), c.jump) << c.kind << " " << c.first;
  }
}

}  // namespace
