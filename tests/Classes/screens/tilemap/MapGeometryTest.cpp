#include "Classes/screens/tilemap/MapGeometry.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using namespace MapGeometry;

TEST(MapGeometry, ConvertsBetweenCellsAndMapPositions) {
  constexpr int kRows = 8;
  EXPECT_EQ(mapIndexToMapPos({0, 0}, kRows), (Vec2{53, 802}));
  EXPECT_EQ(mapIndexToMapPos({3, 7}, kRows), (Vec2{374, 53}));
  const struct {
    Vec2 position;
    CellIndex cell;
  } cases[] = {
      {{53, 802}, {0, 0}}, {{106.9f, 749}, {0, 0}}, {{107, 748}, {1, 1}},
      {{0, 0}, {0, 7}},    {{0, 106}, {0, 7}},      {{0, 107}, {0, 6}},
  };
  for (const auto& [position, cell] : cases) {
    EXPECT_EQ(mapPosToMapIndex(position, kRows), cell) << position.x << "," << position.y;
    EXPECT_EQ(mapPosToMapIndex(mapIndexToMapPos(cell, kRows), kRows), cell);
  }
  // An object's lower left corner, as the file has it counted from the map's bottom.
  EXPECT_EQ(objectCell({321, 856 - 535}, kRows), (CellIndex{3, 4}));
  EXPECT_EQ(objectNodePosition({321, 321}), (Vec2{374, 374}));
}

TEST(MapGeometry, TheCameraKeepsTheAvatarInTheMiddleAsFarAsTheMapReaches) {
  const OffsetBounds bounds = offsetBounds(12, 8);
  // The map's top row can come out from under the currency bar, 60 points high.
  EXPECT_EQ(bounds.min, (Vec2{1024 - 1284, 554 - 856}));
  // The avatar's figure stands in the middle of the 554 points under the header, its feet at 224.
  EXPECT_EQ(cameraOffset({600.7f, 400.2f}, bounds), (Vec2{-88, -176}));
  EXPECT_EQ(cameraOffset({53, 802}, bounds), (Vec2{0, -302}));
  EXPECT_EQ(cameraOffset({53, 53}, bounds), (Vec2{0, 0}));
  EXPECT_EQ(cameraOffset({1231, 53}, bounds), (Vec2{-260, 0}));
  // A map smaller than the stage stays at the corner.
  EXPECT_EQ(cameraOffset({200, 200}, offsetBounds(4, 3)), (Vec2{0, 0}));
}

TEST(MapGeometry, TheFogClearsADiscAroundTheAvatarAndNeverGrowsBack) {
  constexpr int kRows = 10;
  FogOfWar fog(10, kRows);
  EXPECT_EQ(fog.width(), 40);
  EXPECT_FALSE(fog.isClear(9, 9));
  fog.clearAround(mapIndexToMapPos({2, 2}, kRows));
  EXPECT_TRUE(fog.isClear(9, 9));
  EXPECT_TRUE(fog.isClear(9, 2));   // at distance 7
  EXPECT_FALSE(fog.isClear(9, 1));  // at distance 8
  EXPECT_FALSE(fog.isClear(17, 9));
  EXPECT_TRUE(fog.isClear(3, 5));
  EXPECT_FALSE(fog.isClear(2, 5));

  fog.clearAround(mapIndexToMapPos({8, 8}, kRows));
  EXPECT_TRUE(fog.isClear(9, 9));
  // A window at the map's edge stays inside the buffer.
  fog.clearAround({0, 0});
  EXPECT_TRUE(fog.isClear(0, 39));
}

}  // namespace
