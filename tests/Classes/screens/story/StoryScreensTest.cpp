/*
 * Checks what the battle result, sweep and chapter screens show when prizes, levels or sections
 * are missing. The tests build each window directly from prize data and read its widgets.
 */
#include "Classes/screens/story/SaoDangLayer.h"
#include "Classes/screens/story/SelGuankaDetailLayer.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/WorldTables.h"
#include "tests/Classes/ui/servant/ServantTest.h"

namespace {

using testing::ElementsAre;

using StoryScreensTest = ServantTest;

/// The count in each prize slot, "-" for one that does not show.
std::vector<std::string> prizeCounts(const BattleResultWindow& window) {
  std::vector<std::string> counts;
  for (const std::string slot : {"1", "2", "3", "4"}) {
    // The slot's icon decides whether it shows, since a hidden slot's label may still hold text.
    const bool shown = window.layout().get("dyimg_icon_" + slot).isShown();
    counts.push_back(shown ? window.layout().label("dylab_num_" + slot).text() : "-");
  }
  return counts;
}

TEST_F(StoryScreensTest, PrizesCloseUpAndASweepLeavesAnUnknownOneOut) {
  constexpr int kBook = 1007001;
  ItemTable::instance()->assign({{.ID = kBook, .RESOURCES = "theme/coin.png"}});
  // The -1 is an empty prize, and its count of 9 must not appear. The other three move up into
  // slots 1 to 3.
  const PBBattlePrizeWraper prize{.Prize = {-1, kSylva, 5, kBook}, .PrizeCount = {9, 1, 2, 3}};

  const auto* victory = BattleResultWindow::createVictory(prize, [] {});
  EXPECT_THAT(prizeCounts(*victory), ElementsAre("1", "2", "3", "-"));
  EXPECT_EQ(victory->layout().image("dyimg_prize_1").file(), ServantLook::modelOf(kSylva).HEAD);
  EXPECT_EQ(victory->layout().image("dyimg_prize_3").file(), "theme/coin.png");
  // The sweep also hides prize 5, which has no goods to show, but keeps its slot free: the book
  // stays in slot 3.
  EXPECT_THAT(prizeCounts(*SaoDangLayer::create({}, prize, [] {})),
              ElementsAre("1", "-", "3", "-"));
}

TEST_F(StoryScreensTest, APrizeWithoutGoodsAtALevelWithoutARowStillShows) {
  // No row exists for level 999, so there is no experience to divide by and the bar stays at 0.
  player().BaseLevel = 999;
  player().BaseExp = 10;
  const Layout window = BattleResultWindow::createVictory({.Exp = 4, .Coin = 7}, [] {})->layout();
  EXPECT_FALSE(window.get("dypan_reward").isShown());
  EXPECT_EQ(window.label("dylab_player_coin_num").text(), "x7");
  EXPECT_EQ(window.bar("dypb_exp").percent(), 0);
}

TEST_F(StoryScreensTest, AChapterWithoutSectionsShowsEmpty) {
  SelGuankaDetailLayer* screen = SelGuankaDetailLayer::create(7);
  // Selecting section 3 of a chapter without any must leave the list empty and the details hidden.
  screen->setCheckPointTypeAndSelected(Difficulty::Elite, 3);
  EXPECT_EQ(screen->layout().list("dylv_guanka").rowCount(), 0u);
  EXPECT_FALSE(screen->layout().get("dyimg_info_bottom").isShown());
}

}  // namespace
