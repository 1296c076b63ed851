/*
 * Checks how a friend's servant joins a battle. AssistSearch asks friends and gathers their
 * answers; AssistLineUp then puts a chosen servant into a free slot beside the player's own.
 * Answers arrive through the module, which must be initialized first.
 */
#include <gmock/gmock.h>

#include "Classes/modules/FriendAssistModule.h"
#include "Classes/screens/story/AssistLineUp.h"
#include "Classes/screens/story/AssistSearch.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

using testing::ElementsAre;
using testing::Key;

class AssistTest : public PlayerTest {
 protected:
  AssistTest() { FriendAssistModule::instance()->initialize(); }

  static void answer(int64_t id) { receive(SCFriendAssistInfoWraper{.Info = {.PlayerId = id}}); }

  /// The servant at pack index i has the type 100 + i.
  static AssistLineUp lineUp(const LogicPlayer::LineUp& slots, int captain) {
    for (int i = 0; i < 10; ++i) player().ServantPack[i].IdType = 100 + i;
    player().BattleArrayActive = 0;
    player().BattleArrayGroup[0] = {.CaptainIndex = captain, .BattleChar = slots};
    return AssistLineUp(player());
  }
};

TEST_F(AssistTest, OnlyFreshAnswersOfTheFiveFriendsAskedCount) {
  // Ids 10 to 18. Friend 11 has another AssistTime, slot 2 is empty and slot 3 repeats id 10,
  // which leaves 10, 14, 15, 16 and 17 as the first five; 18 comes too late.
  for (int i = 0; i < 9; ++i) player().FriendPack[i] = {.Id = 10 + i, .AssistTime = 1};
  player().FriendPack[1].AssistTime = 2;
  player().FriendPack[2].Id = 0;
  player().FriendPack[3].Id = 10;
  // Came before the search and must not count, so 17 has to answer again.
  answer(17);

  AssistSearch search;
  EXPECT_EQ(m_frontend.waits.size(), 5u);
  for (const int id : {10, 14, 14, 99, 18, 15, 16}) answer(id);
  EXPECT_FALSE(search.collect());
  answer(17);
  EXPECT_TRUE(search.collect());
  EXPECT_THAT(search.found(), ElementsAre(Key(10), Key(14), Key(15), Key(16), Key(17)));
}

TEST_F(AssistTest, TheAssistKeepsItsPlaceThroughSwapsAndIsNotSaved) {
  AssistLineUp team = lineUp({-1, 3, -1, -1, 0, 5, 7, -1, -1, -1}, /*captain=*/4);
  // Slots 0 to 5 are the field, filled from the back: 5 and 4 are taken, so 3 is next.
  EXPECT_EQ(team.placeAssist({.IdType = 501}), 3);
  team.swap(3, 4);
  team.swap(0, 4);
  // The swaps carried the assist to 0, where the new one replaces it.
  EXPECT_EQ(team.placeAssist({.IdType = 502}), 0);

  std::vector<int> types;
  for (const auto& servant : team.team()) types.push_back(servant.IdType);
  EXPECT_THAT(types, ElementsAre(502, 103, -1, 100, -1, 105, 107, -1, -1, -1));
  EXPECT_THAT(team.packIndexes(), ElementsAre(-1, 3, -1, 0, -1, 5, 7, -1, -1, -1));
  EXPECT_EQ(team.captainSlot(), 3);
}

TEST_F(AssistTest, AFullFieldTakesNoAssistAndAnAssistAloneIsNoTeam) {
  EXPECT_FALSE(lineUp({0, 1, 2, 3, 4, 5, -1, -1, -1, -1}, 0).placeAssist({.IdType = 501}));

  AssistLineUp nobody = lineUp(filledArray<int, 10>(-1), /*captain=*/2);
  EXPECT_EQ(nobody.placeAssist({.IdType = 501}), 5);
  EXPECT_TRUE(nobody.isEmpty());
  EXPECT_FALSE(nobody.captainSlot());
}

}  // namespace
