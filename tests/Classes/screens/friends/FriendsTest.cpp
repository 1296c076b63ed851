/*
 * Checks the friend list screen, whose rows appear as player details come in one reply at a time.
 * The tests set the player's friends and requests first, then open the screen and deliver the
 * details. They show that the open tab decides which replies make rows, that the friend limit
 * holds for a whole selection, and that a row's tick box can refuse a tap.
 */
#include <gmock/gmock.h>

#include "Classes/modules/FriendModule.h"
#include "Classes/screens/friends/FriendListUILayer.h"
#include "cscommon/protocol/Friends.h"
#include "engine/widgets/CheckBox.h"
#include "tests/Classes/ui/servant/ServantTest.h"

namespace {

class Friends : public ServantTest {
 protected:
  Friends() {
    EXPECT_TRUE(CF_TableData::instance()->loadTable("content/table/", "master"));
    FriendModule::instance()->initialize();
    player().BaseLevel = 1;  // room for 20 friends
  }

  static void befriend(int count) {
    // Ids start at 200, apart from the requests, which use 300 and up.
    for (int n = 0; n < count; ++n) player().FriendPack[n] = {.Id = 200 + n};
  }
  static void describe(int64_t id) { receive(SCPlayerInfoWraper{.PlayerID = id, .NickName = "p"}); }
  static size_t rowsIn(std::string_view list) {
    return stage().find<engine::ListView>(list)->rowCount();
  }
};

TEST_F(Friends, ARequestTabTakesOnlyRepliesForRequestsAndTheOtherTabsOnlyForFriends) {
  befriend(2);
  player().FriendRequest[0] = 300;
  add(FriendListUILayer::create());
  step();
  // Replies still in flight when the tab changes are no requests.
  tap("dyimg_applylist");
  describe(200);
  describe(201);
  describe(300);
  run(1);
  EXPECT_EQ(rowsIn("dylv_apply"), 1U);
  EXPECT_EQ(rowsIn("dylv_friend"), 0U);

  tap("dyimg_firendlist");
  // The same two kinds of reply with the roles swapped: 300 is only a request and is dropped here,
  // so one row remains.
  describe(300);
  describe(200);
  run(1);
  EXPECT_EQ(rowsIn("dylv_friend"), 1U);
}

TEST_F(Friends, BoughtPlacesRaiseTheLimitOfAccepting) {
  befriend(20);
  player().FriendRequest[0] = 300;
  player().FriendRequest[1] = 301;
  // Level 1 has room for 20 and the bought place makes 21, which leaves one free place beside the
  // 20 friends.
  player().FriendBuyNum = 1;
  add(FriendListUILayer::create());
  step();
  EXPECT_EQ(stage().find<engine::Label>("dylab_friend_limit")->text(), "21");
  tap("dyimg_applylist");
  describe(300);
  describe(301);
  run(1);
  ASSERT_EQ(rowsIn("dylv_apply"), 2U);

  for (const int row : {0, 1}) {
    tap(*stage().find<engine::ListView>("dylv_apply")->row(row)->find("dyimg_bg"));
  }
  // Both requests are ticked, and 20 + 2 exceeds 21, so neither is accepted. The ticks stay, so
  // the next tap on row 1 unticks it, and 20 + 1 fits.
  tap("dybtn_tongguo");
  EXPECT_EQ(rowsIn("dylv_apply"), 2U);

  tap(*stage().find<engine::ListView>("dylv_apply")->row(1)->find("dyimg_bg"));
  tap("dybtn_tongguo");
  run(0.1f);
  EXPECT_EQ(rowsIn("dylv_apply"), 1U);
}

TEST_F(Friends, AFriendGivenStaminaCannotBeTickedAgainThroughItsRow) {
  befriend(1);
  player().FriendPack[0].Action = FriendStamina::Given;
  add(FriendListUILayer::create());
  step();
  describe(200);
  run(1);
  auto& box = *stage().find<engine::CheckBox>("dyckb_friend");
  EXPECT_FALSE(box.isEnabled());
  // A tap on the row's background normally changes its tick, so the disabled box has to be
  // respected on this path too.
  tap(*stage().find("dyimg_bg"));
  EXPECT_FALSE(box.isChecked());
}

}  // namespace
