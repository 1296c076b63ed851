/*
 * Checks the city hub in three parts: the arithmetic of the scrolling strip, the marks that tell
 * of waiting requests, rewards and mail, and the hub itself under touches. The first two need no
 * stage. The hub tests send touches or change the player's values, let time pass and read the
 * nodes' places.
 */
#include <gmock/gmock.h>

#include "Classes/screens/city/CityMap.h"
#include "Classes/screens/city/MainMapLayer.h"
#include "Classes/screens/city/MenuMarkers.h"
#include "tests/Classes/device/TemporaryHome.h"
#include "tests/Classes/player/PlayerTest.h"
#include "tests/engine/TestStage.h"

using namespace engine;

namespace {

TEST(CityStrip, BuildingsShrinkTowardsTheEdges) {
  // Right of the middle the scale falls by 1/1024 a point: at 1024 it is 1 - 512/1024 = 0.5. Past
  // -200 it is 1 again.
  const std::pair<float, float> kCases[] = {{512, 1},  {0, 0.5f},       {1024, 0.5f},
                                            {1536, 0}, {-200, 0.2121f}, {-201, 1}};
  for (const auto& [x, scale] : kCases) EXPECT_NEAR(CityStrip::scaleAt(x), scale, 1e-4) << x;
}

TEST(CityStrip, WrapsAtWholePointsAndIsNeverShorterThanTheStage) {
  CityStrip strip;
  strip.include(100.9f, 301);
  strip.include(900, 200);
  // The buildings alone would be shorter, so the stage's 1024 and 150, half of the widest
  // building, set the width.
  EXPECT_EQ(strip.width(), 1174);

  strip.include(1500.9f, 200);
  // The width is now 1400. Whole points decide: -150.9 counts as -150 and stays, while -151.5
  // counts as -151 and becomes -151 + 1400 = 1249.
  const std::pair<float, float> kCases[] = {
      {-150.9f, -150.9f}, {-151.5f, 1249}, {1400.9f, 1400.9f}, {1401.5f, 1}};
  for (const auto& [x, wrapped] : kCases) EXPECT_EQ(strip.wrapped(x), wrapped) << x;
}

TEST(CityStrip, TheLandscapeSlidesByHalfTheWholePoints) {
  // Both steps cut towards zero: -411.9 gives -411 and then -205, not -206.
  const std::pair<float, int> kCases[] = {{-411, -205}, {-411.9f, -205}, {411.9f, 205}, {1, 0}};
  for (const auto& [distance, slide] : kCases) {
    EXPECT_EQ(CityStrip::landscapeSlide(distance), slide) << distance;
  }
}

TEST(MenuMarkers, OnlyRealEntriesCount) {
  const auto player = std::make_unique<SyncedValues>();
  player->FriendRequest[0] = 0;
  player->TaskDoingList[0] = {.TaskID = 1, .Status = 1};
  EXPECT_FALSE(MenuMarkers::hasFriendRequest(*player));
  EXPECT_FALSE(MenuMarkers::hasTaskReward(*player));
  EXPECT_FALSE(MenuMarkers::hasMail(*player));

  // The last place is filled, so a search that stops at the first empty entry fails.
  player->FriendRequest.back() = 101;
  player->TaskDoingList.back() = {.TaskID = 2, .Status = 2};
  // An id with its top bit set is still a mail, though it would be negative as a signed number.
  player->Mail.back() = {.MailId = 0xFFFFFFFF, .State = 1};
  EXPECT_TRUE(MenuMarkers::hasFriendRequest(*player));
  EXPECT_TRUE(MenuMarkers::hasTaskReward(*player));
  EXPECT_TRUE(MenuMarkers::hasMail(*player));
  EXPECT_FALSE(MenuMarkers::hasUnreadMail(*player));

  player->Mail.back().State = 2;
  EXPECT_TRUE(MenuMarkers::hasUnreadMail(*player));
}

class City : public PlayerTest, protected TestStage {
 protected:
  /// The hub as a player returns to it, without the board that greets a login.
  static void openHub() {
    // The first hub takes the greeting with it when it closes.
    add(MainMapLayer::create())->close();
    add(MainMapLayer::create());
  }
  static Node& node(std::string_view name) { return *stage().find(name); }
  static float xOf(std::string_view name) { return node(name).position().x; }

  static void nudge(std::string_view building, float dx) {
    const Vec2 start = node(building).position();
    input().touchBegan(start);
    input().touchMoved(start + Vec2{dx, 0});
    input().touchEnded(start + Vec2{dx, 0});
  }

  TemporaryHome m_home;
};

TEST_F(City, ATappedBuildingSlidesToTheMiddleAndADraggedOneStays) {
  openHub();
  const float home = xOf("jingji");
  // A move of 2 points is already a drag, while 1.9 still counts as a tap.
  nudge("jingji", 2);
  run(1);
  EXPECT_EQ(xOf("jingji"), home + 2);

  nudge("jingji", 1.9f);
  run(0.1f);
  // The slide is still running, so neither this tap nor the drag after it may change where it
  // ends.
  nudge("xunlian", 1);
  nudge("xunlian", 100);
  run(1);
  EXPECT_NEAR(xOf("jingji"), 512, 0.01) << "touches during the slide count for nothing";
  EXPECT_NEAR(node("jingji").scale().x, 1, 1e-4);
}

TEST_F(City, TheLandscapeAlwaysCoversTheStage) {
  CityMap* landscape = add(CityMap::create());
  for (const float dx : {333.0f, -333.0f, -500.0f}) {
    // Twelve moves of 333 cover 3996 points, in both directions. After each one the two pieces
    // must lie edge to edge and reach from 0 to the right edge of the stage.
    for (int moves = 0; moves < 12; ++moves) {
      landscape->checkAndReload(dx);
      const auto [left, right] = std::minmax(
          {landscape->children()[0]->position().x, landscape->children()[1]->position().x});
      ASSERT_EQ(right - left, landscape->getMapWidth());
      ASSERT_LE(left, 0);
      ASSERT_GE(right + landscape->getMapWidth(), kStageSize.width);
    }
  }
}

TEST_F(City, TheArrowCarriesThePanelsMarkWhileThePanelIsAway) {
  player().TaskDoingList[0] = {.TaskID = 1, .Status = 2};
  openHub();
  EXPECT_TRUE(node("dyimg_ptaskpoint_rotate").isVisible());

  // Brings the panel in, which then shows the mark itself. The second tap sends it out again,
  // beyond the right edge.
  tap("dybtn_rotate");
  EXPECT_FALSE(node("dyimg_ptaskpoint_rotate").isVisible());
  step();
  tap("dybtn_rotate");
  run(0.2f);
  EXPECT_TRUE(node("dyimg_ptaskpoint_rotate").isVisible());
  EXPECT_EQ(xOf("Image_Button_Bg"), 1024 + node("Image_Button_Bg").size().width);
  EXPECT_EQ(SaveData::instance()->getValue(SaveKey::kFunctionBarFolded), "false");
}

TEST_F(City, TheMailButtonJumpsUntilTheMailIsRead) {
  openHub();
  Node& button = node("dybtn_mail");
  const Vec2 home = button.position();
  // An id makes the entry a mail, and its state of 0 counts as unread.
  player().Mail[3].MailId = 7;
  run(1.1f);
  EXPECT_GT(button.position().y, home.y);

  player().Mail[3].State = 1;
  run(1);
  EXPECT_FALSE(button.hasActions());
  // The button must come back to its place and not stop in the middle of a jump.
  EXPECT_EQ(button.position(), home);
}

}  // namespace
