/*
 * Walks the avatar along routes of cells and checks its speed, its facing and where it joins or
 * leaves a route. A route begins with the cell on which the avatar stands, and each frame moves
 * the avatar and calls back to the owner. The tests compare positions with cell centres from the
 * map geometry, so they hold for any cell size.
 */
#include "Classes/screens/tilemap/TmxMapPlayerLayer.h"

#include "Classes/screens/tilemap/MapGeometry.h"
#include "cscommon/tables/WorldTables.h"
#include "tests/Classes/player/PlayerTest.h"
#include "tests/engine/TestStage.h"

namespace {

using engine::Vec2;

constexpr int kRows = 4;

class AvatarTest : public PlayerTest, protected TestStage {
 protected:
  AvatarTest() {
    CharwalkTable::instance()->assign({{"a", "walk_sunhold", "char/walk_sunhold.ExportJson", 0}});
    m_avatar = add(TmxMapPlayerLayer::create(kRows, [this] { ++m_moves; }));
    m_avatar->setPosition(centre({0, 1}));
  }

  static Vec2 centre(CellIndex cell) { return MapGeometry::mapIndexToMapPos(cell, kRows); }

  int framesUntilAt(Vec2 target) {
    int frames = 0;
    // The limit of 1000 frames lets a test fail instead of hanging when the avatar never arrives.
    for (; frames < 1000 && m_avatar->position() != target; ++frames) step();
    return frames;
  }

  TmxMapPlayerLayer* m_avatar = nullptr;
  int m_moves = 0;
};

TEST_F(AvatarTest, ACellTakesTwentyFiveFramesAndEndsOnItsCentre) {
  m_avatar->runWithRoute({{0, 1}, {1, 1}});
  // The first frame walks the empty way to the centre of the cell that it stands on.
  step();
  EXPECT_EQ(framesUntilAt(centre({1, 1})), 25);
  EXPECT_FALSE(m_avatar->isMoving());
  // The callback ran on the first frame too, although the avatar did not leave the centre: 1 + 25
  // = 26.
  EXPECT_EQ(m_moves, 26);
}

TEST_F(AvatarTest, FacesTheWayItWalksAndStandsStillAtTheEnd) {
  m_avatar->runWithRoute({{0, 1}, {1, 1}});
  run(2 * kFrame);
  EXPECT_EQ(m_avatar->shownDirection(), DirType::Right);
  run(1);
  EXPECT_EQ(m_avatar->shownDirection(), DirType::None);

  m_avatar->runWithRoute({{1, 1}, {0, 1}});
  run(2 * kFrame);
  EXPECT_EQ(m_avatar->shownDirection(), DirType::Left);
  run(1);
  // Down the screen is up the map's rows.
  m_avatar->runWithRoute({{0, 1}, {0, 2}});
  run(2 * kFrame);
  EXPECT_EQ(m_avatar->shownDirection(), DirType::Down);
}

TEST_F(AvatarTest, WalksOnFromPastItsCentreButBackToItFromBefore) {
  const Vec2 pastCentre = centre({0, 1}) + Vec2{30, 0};
  m_avatar->setPosition(pastCentre);
  m_avatar->runWithRoute({{0, 1}, {1, 1}, {2, 1}});
  step();
  // Going back to the centre first would have made x smaller in this frame.
  EXPECT_GT(m_avatar->position().x, pastCentre.x);

  const Vec2 beforeCentre = centre({0, 1}) - Vec2{30, 0};
  m_avatar->setPosition(beforeCentre);
  m_avatar->runWithRoute({{0, 1}, {1, 1}});
  step();
  EXPECT_GT(m_avatar->position().x, beforeCentre.x);
  run(0.05f);
  // Still short of the first centre after a few frames, the avatar has not skipped ahead on its
  // route.
  EXPECT_LT(m_avatar->position().x, centre({0, 1}).x);
}

TEST_F(AvatarTest, ANewRouteReplacesTheRestAndAnEmptyOneStops) {
  m_avatar->runWithRoute({{0, 1}, {1, 1}, {2, 1}});
  run(0.2f);
  const Vec2 midway = m_avatar->position();
  m_avatar->runWithRoute({});
  step();
  // An empty route stops the avatar between two cells; it neither finishes the cell nor goes back.
  EXPECT_EQ(m_avatar->position(), midway);
  EXPECT_FALSE(m_avatar->isMoving());
}

}  // namespace
