/*
 * Runs the arena's screens on a stage with loaded tables and a loopback server. Leaderboard
 * replies are given to the board directly or sent through the dispatcher, the platform screen is
 * built from the requested and the held platform, and the challenge screen is tapped to see which
 * request reaches the server. The player's fields have to be set before a screen is created or
 * filled.
 */
#include <gmock/gmock.h>

#include "Classes/modules/RankModule.h"
#include "Classes/screens/arena/ArenaPreChallengeLayerNew.h"
#include "Classes/screens/arena/PrepareArenaLayerNew.h"
#include "Classes/screens/arena/RankListLayer.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/ui/servant/ServantTest.h"

namespace {

class ArenaScreensTest : public ServantTest {
 protected:
  ArenaScreensTest() {
    for (const auto* stem : {"item", "arena", "dan", "optional", "vip"}) {
      EXPECT_TRUE(CF_TableData::instance()->loadTable("content/table/", stem)) << stem;
    }
    RankModule::instance()->initialize();
  }
};

/// Thirty players, the player tenth, by a 32-bit id that comes back sign-extended.
SCTop50ListReplyWraper thirtyWithThePlayerTenth(int64_t playerId) {
  SCTop50ListReplyWraper reply{.TopType = 2};
  for (int place = 1; place <= 30; ++place) {
    reply.RankArray[place - 1] = {.RankPos = place, .PlayerId = 500 + place};
  }
  // An id with bit 31 set comes back negative: 0x8000'0005 turns into -2147483643. The row is
  // recognized only if the comparison allows for that.
  reply.RankArray[9].PlayerId = int64_t{static_cast<int32_t>(playerId)};
  return reply;
}

TEST_F(ArenaScreensTest, ALeaderboardReplyReplacesTheRowsAndMarksThePlayer) {
  player().BaseId = 0x8000'0005;
  RankListLayer* board = add(RankListLayer::create());
  engine::ListView& list = board->layout().list("dylv_atk");

  board->fetchInitAtkRankList(thirtyWithThePlayerTenth(player().BaseId));
  // Sent twice to show that the rows are replaced; appending would give more than the 11 that a
  // player at index 9 needs.
  board->fetchInitAtkRankList(thirtyWithThePlayerTenth(player().BaseId));
  ASSERT_EQ(list.rowCount(), 11u);
  for (size_t row = 0; row < 11; ++row) {
    EXPECT_EQ(list.row(row)->find<engine::Widget>("dyimg_select")->isVisible(), row == 9) << row;
  }
}

TEST_F(ArenaScreensTest, AReplyForABoardThatIsGoneIsDropped) {
  RankListLayer* board = add(RankListLayer::create());
  RankModule::instance()->setActiveLayer(board);
  RankModule::instance()->Top50ListAsk(RankModule::kFightPower);
  board->removeFromParent();
  step();
  // There is no expectation to check: the test passes if the reply reaches no board, as the active
  // one was removed before it came.
  receive(thirtyWithThePlayerTenth(player().BaseId));
}

TEST_F(ArenaScreensTest, ThePlatformAskedForIsSelectedAndTheCostStartsAtNothing) {
  const struct {
    int requested, held;
    std::string_view title;
  } kCases[] = {{0, -1, "Root Line"}, {0, 2, "Ember Line"}, {1, 2, "River Line"}};
  // Without a held platform the first row is chosen, otherwise the held one; a request for 1
  // overrides the held 2.
  for (const auto& [requested, held, title] : kCases) {
    player().ArenaHoldPlatform = held;
    const PrepareArenaLayerNew* arena = add(PrepareArenaLayerNew::create(requested));
    EXPECT_EQ(arena->layout().label("dylab_the_title").text(), title) << requested << " " << held;
    EXPECT_EQ(arena->layout().label("dylab_cost_score").text(), "0");
  }
  player().ArenaHoldPlatform = 9;
  const PrepareArenaLayerNew* arena = add(PrepareArenaLayerNew::create(7));
  // Lets time pass, so that the screen's updates also run with no platform selected.
  run(0.3f);
  EXPECT_EQ(arena->layout().label("dylab_the_title").text(), "");
  EXPECT_FALSE(arena->layout().get("dyimg_zhanling").isVisible());
}

TEST_F(ArenaScreensTest, AFightNeedsACaptainAndAVacantPlatformIsWonWithoutOne) {
  own(0, kCorin);
  player().BattleArrayGroup[0] = {.CaptainIndex = -1,
                                  .BattleChar = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
  // The report names an attacker but no defender, which makes the platform vacant.
  SCBattleReportDetailWraper report{.ArenaIndex = 3, .AtkID = 1001};
  ArenaPreChallengeLayerNew* leaderless = add(ArenaPreChallengeLayerNew::create(report));
  tap("btn_begin");
  run(0.5f);
  // Without a captain the tap sends nothing, not even a request that would fail.
  EXPECT_TRUE(m_server.requests().empty());
  // Removed so that the next tap finds the button of the second screen.
  leaderless->removeFromParent();

  player().BattleArrayGroup[0].CaptainIndex = 0;
  add(ArenaPreChallengeLayerNew::create(report));
  tap("btn_begin");
  run(0.5f);
  // Number 1 confirms that the first attempt used up no sequence number. The win is reported
  // without a fight.
  const auto result = sent<CSArenaBattleResultWraper>(1);
  EXPECT_EQ(result.ArenaIndex, 3);
  EXPECT_EQ(result.isWin, 1);
  EXPECT_EQ(result.ArrArenaBattleResult.CaptainIndex, 0);
}

}  // namespace
