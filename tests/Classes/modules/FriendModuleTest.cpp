/*
 * Exercises friend actions, player look-ups and the choice of helpers, all on the shared player
 * and the module singletons. An action is sent and also marked in the player's own data. Answers
 * to look-ups wait in a queue until popped, directly or through popWantedPlayerInfo, which filters
 * them. The ids are chosen to expose mistakes between 32-bit and 64-bit values.
 */
#include "Classes/modules/FriendModule.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <vector>

#include "Classes/modules/FriendAssistModule.h"
#include "Classes/modules/WantedPlayerInfo.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/tables/PlayerTables.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

// The top bit is set, so the id would turn negative if it were widened from a signed 32-bit
// number.
constexpr uint32_t kHighId = 0x8000'0007;
// 0x1'8000'0007, an id that differs from kHighId in its high word alone.
constexpr int64_t kSameLowWord = (int64_t{1} << 32) + kHighId;

class FriendModuleTest : public PlayerTest {
 protected:
  FriendModuleTest() {
    // Level 1 allows two friends, so slots 0 and 1 lie within the limit and friend 9 in slot 2
    // lies beyond it.
    MasterTable::instance()->assign({{.LV = 1, .FIREND = 2}});
    player().BaseLevel = 1;
    player().FriendPack[0] = {.Id = kSameLowWord};
    player().FriendPack[1] = {.Id = kHighId, .Action = 4};
    player().FriendPack[2] = {.Id = 9};
    m_friends.initialize();
  }

  FriendModule& m_friends = *FriendModule::instance();
  FriendAssistModule& m_assists = *FriendAssistModule::instance();
};

TEST_F(FriendModuleTest, EveryActionIsSentWithAZeroHighWord) {
  const std::pair<void (FriendModule::*)(uint32_t), int> actions[] = {
      {&FriendModule::requestFriendGivePhy, 1}, {&FriendModule::requestFriendFetchPhy, 2},
      {&FriendModule::requestFriendRequest, 4}, {&FriendModule::requestFriendRemove, 8},
      {&FriendModule::requestFriendAccept, 16}, {&FriendModule::requestFriendIgnore, 32}};
  // Each code is a bit of its own. The requests are numbered from 1 without gaps, which also shows
  // that none was held back.
  for (int sequence = 1; const auto& [action, code] : actions) {
    std::invoke(action, m_friends, 0xF000'0000);
    const auto request = sent<CSFriendActionWraper>(sequence++);
    EXPECT_EQ(request.FriendId, 0xF000'0000);
    EXPECT_EQ(request.Action, code);
  }
}

TEST_F(FriendModuleTest, ActionsChangeOnlyTheFriendWithTheWholeId) {
  m_friends.requestFriendGivePhy(kHighId);
  // Giving adds bit 1 to the 4 already there.
  EXPECT_EQ(player().FriendPack[1].Action, 5);
  m_friends.requestFriendFetchPhy(kHighId);
  m_friends.requestFriendRemove(kHighId);
  EXPECT_EQ(player().FriendPack[1].Id, -1);
  // Fetching added bit 2, making 7. Removing sets the id to -1 and leaves these bits.
  EXPECT_EQ(player().FriendPack[1].Action, 7);
  // Slot 0 comes first and shares the low word, but it must not be touched.
  EXPECT_EQ(player().FriendPack[0].Id, kSameLowWord);
  EXPECT_EQ(player().FriendPack[0].Action, 0);
}

TEST_F(FriendModuleTest, IgnoringClearsTheFirstRequestWithThatLowWord) {
  player().FriendRequest[1] = kSameLowWord;
  player().FriendRequest[2] = kHighId;
  // Requests are matched by the low word, so slot 1 is cleared although slot 2 holds the very id,
  // and the search ends there.
  m_friends.requestFriendIgnore(kHighId);
  EXPECT_EQ(player().FriendRequest[1], -1);
  EXPECT_EQ(player().FriendRequest[2], kHighId);
}

TEST_F(FriendModuleTest, AFriendWithinTheLimitIsNotAskedAgain) {
  m_friends.requestFriendRequest(kHighId);
  EXPECT_THAT(m_frontend.shown, testing::SizeIs(1));
  EXPECT_THAT(m_frontend.waits, testing::IsEmpty());
  // Friend 9 is in the pack but beyond the limit of two, so the request goes out.
  m_friends.requestFriendRequest(9);
  EXPECT_EQ(sent<CSFriendActionWraper>(1).FriendId, 9);
}

TEST_F(FriendModuleTest, PlayerInfoIsAskedForRealIdsAndOnlyAskedAnswersAreHandedOutInOrder) {
  // Nothing has been asked yet, so this answer is dropped.
  receive(SCPlayerInfoWraper{.PlayerID = 10});
  EXPECT_EQ(m_friends.requestPlayerInfo(0), FriendModule::kNotSent);
  EXPECT_EQ(m_friends.requestPlayerInfo(0xFFFF'FFFF), FriendModule::kNotSent);
  EXPECT_EQ(sent<CSRequestPlayerInfoWraper>(m_friends.requestPlayerInfo(kHighId)).PlayerId,
            kHighId);
  // Two questions are now open. Answers are counted and not matched by id: 11 is let in although
  // nobody asked for it, 12 uses up the second question, and 13 is one too many.
  m_friends.requestPlayerInfo(12);

  for (const int64_t id : {11, 12, 13}) receive(SCPlayerInfoWraper{.PlayerID = id});
  SCPlayerInfoWraper info;
  EXPECT_EQ(m_friends.popPlayerInfo(info), ErrorCode::kSuccess);
  EXPECT_EQ(info.PlayerID, 11);
  EXPECT_EQ(m_friends.popPlayerInfo(info), ErrorCode::kSuccess);
  EXPECT_EQ(m_friends.popPlayerInfo(info), ErrorCode::kFailure) << "10 and 13 were not asked for";
  // The failed pop left the last answer in place.
  EXPECT_EQ(info.PlayerID, 12);
}

TEST_F(FriendModuleTest, AnswersThatNobodyTakesKeepOnlyTheLatestFew) {
  // Each question is answered at once and not popped, so the queue has to limit itself: 32 remain,
  // with the newest at the back.
  for (int64_t id = 1; id <= 1000; ++id) {
    m_friends.requestPlayerInfo(static_cast<uint32_t>(id));
    receive(SCPlayerInfoWraper{.PlayerID = id});
  }
  std::vector<int64_t> kept;
  for (SCPlayerInfoWraper info; m_friends.popPlayerInfo(info) == ErrorCode::kSuccess;) {
    kept.push_back(info.PlayerID);
  }
  EXPECT_EQ(kept.size(), 32u);
  EXPECT_EQ(kept.back(), 1000);
}

TEST_F(FriendModuleTest, OnlyWantedInfosAreHandedOutAndTheRestAreDropped) {
  std::set<int64_t> waiting{12, 13};
  // Says yes once for each id, because it erases the id from the set; the second 12 is therefore
  // unwanted.
  const auto wanted = [&](int64_t id) { return waiting.erase(id) > 0; };
  for (const int64_t id : {11, 12, 12, 13}) {
    m_friends.requestPlayerInfo(static_cast<uint32_t>(id));
    receive(SCPlayerInfoWraper{.PlayerID = id});
  }

  std::vector<int64_t> handed;
  // Five polls are more than the four answers need; a poll that finds nothing wanted returns no
  // value.
  for (int poll = 0; poll < 5; ++poll) {
    if (const auto info = popWantedPlayerInfo(wanted)) handed.push_back(info->PlayerID);
  }
  // The stranger and the second answer for 12 are taken from the queue, and lost.
  EXPECT_THAT(handed, testing::ElementsAre(12, 13));
  SCPlayerInfoWraper left;
  EXPECT_EQ(m_friends.popPlayerInfo(left), ErrorCode::kFailure);
}

TEST_F(FriendModuleTest, StrangersAreDrawnFromTheFirstOfferThatHoldsAny) {
  m_assists.getStrangerAssist();
  // Without any offer the helper has the id -1, and the empty list is not settled on: the next
  // call looks again.
  EXPECT_EQ(m_assists.requestAssistFriend().PlayerId, -1);

  player().FriendAssist[3].PlayerId = 21;
  player().FriendAssist[49].PlayerId = 22;
  m_assists.getStrangerAssist();
  // 23 arrives after 21 and 22 were taken as the offer, so the call below does not add it.
  player().FriendAssist[0].PlayerId = 23;
  m_assists.getStrangerAssist();
  std::set<int64_t> drawn;
  // A draw does not use a stranger up. If both are equally likely, 64 draws miss one of them with
  // a chance of 1 in 2 to the power of 63.
  for (int draw = 0; draw < 64; ++draw) drawn.insert(m_assists.requestAssistFriend().PlayerId);
  EXPECT_THAT(drawn, testing::ElementsAre(21, 22));
}

}  // namespace
