/*
 * Checks which servants a roster query lists and in what order. The tests fill pack slots through
 * own(), set line-ups or training on the player and compare the pack indexes that listed() takes
 * from the result.
 */
#include "Classes/ui/servant/Roster.h"

#include "tests/Classes/ui/servant/ServantTest.h"

using testing::ElementsAre;

namespace {

constexpr int kArcher = 3;

class Rosters : public ServantTest {
 protected:
  static std::vector<int> listed(const Roster::Query& query) {
    std::vector<int> indexes;
    for (const servantInfo& entry : Roster::list(query)) {
      indexes.push_back(entry.servant.getPackIndex());
    }
    return indexes;
  }
};

TEST_F(Rosters, TheLineUpComesFirstThenTheCaptainTheGradeAndTheLevel) {
  own(0, kCorin, 0, 1);
  own(1, kSylva, 2, 5);
  own(2, 0);
  own(3, kCorin, 2, 9);
  own(4, kSylva, 1, 15);
  own(5, kSylva, 2, 5);
  own(399, kSylva, 3, 1);
  player().BattleArrayActive = 1;
  player().BattleArrayGroup[1].BattleChar = {4, -1, 0, -1, -1, -1, -1, -1, -1, 5};

  // The active line-up holds 4, 0 and 5: 0 leads, then grade 2 goes before grade 1. Of the rest,
  // 399 has grade 3, and level 9 puts 3 ahead of 1. Slot 2 has type 0 and is not listed.
  EXPECT_THAT(listed({}), ElementsAre(0, 5, 4, 399, 3, 1));
  EXPECT_THAT(listed({.job = kArcher}), ElementsAre(5, 4, 399, 1));
  EXPECT_THAT(listed({.order = Roster::inPackOrder}), ElementsAre(0, 4, 5, 1, 3, 399));
  // 1 and 5 tie in grade and level and come out in pack order.
  EXPECT_THAT(listed({.lineUp = player().getBattleArray(0)}), ElementsAre(0, 399, 3, 1, 5, 4));
  // Sorting needs a strict order, so a servant must not come before itself.
  EXPECT_FALSE(Roster::strongestFirst(player().getServant(0), player().getServant(0)));
}

TEST_F(Rosters, AQueryLeavesOutTheLineUpTheTrainingTheLockedAndOneIndex) {
  for (int index = 0; index < 6; ++index) own(index, kCorin);
  player().BattleArrayGroup[0].BattleChar = {1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  player().BattleArrayGroup[1].BattleChar = {2, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  player().Train[0].TrainServantIndex = 3;
  // Called once both line-ups and the training are set, so that the locks cover 1, 2 and 3.
  player().updateServantLock();

  EXPECT_THAT(listed({.outsideLineUp = true}), ElementsAre(0, 2, 3, 4, 5));
  EXPECT_THAT(listed({.notTraining = true}), ElementsAre(1, 0, 2, 4, 5));
  EXPECT_THAT(listed({.notLocked = true}), ElementsAre(0, 4, 5));
  EXPECT_THAT(listed({.outsideLineUp = true, .except = 4}), ElementsAre(0, 2, 3, 5));
}

TEST_F(Rosters, TheClassOfAGradeOrdersBeforeTheLevelAndTheGradeItself) {
  // Grades 1 and 2 share the green class, so the level tells them apart.
  own(0, kCorin, 0, 1);
  own(1, kCorin, 1, 9);
  own(2, kCorin, 2, 5);
  own(3, kCorin, 3, 1);
  EXPECT_THAT(listed({.order = Roster::highestClassFirst}), ElementsAre(0, 3, 1, 2));
  EXPECT_FALSE(Roster::highestClassFirst(player().getServant(0), player().getServant(0)));
}

}  // namespace
