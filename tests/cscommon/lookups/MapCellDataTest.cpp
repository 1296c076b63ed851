/*
 * Draws small grids as text and checks route finding, the search for monsters and teleports within
 * reach, and the lookup of cells by id. Routes move between cells that share a side and include
 * both ends; an empty route means there is none. A blocked start is treated differently by the two
 * searches: a route may leave it, but the search of the area finds nothing from it.
 */
#include "cscommon/lookups/MapCellData.h"

#include <gmock/gmock.h>

#include <string_view>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One text a row, from the top: '#' blocked, 'M' a monster, 'T' a teleport, 'm' a blocked monster.
MapCellData gridOf(std::initializer_list<std::string_view> rows) {
  MapCellData grid;
  // The first row sets the width, so there must be at least one row and none may be longer.
  grid.reset(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
  int y = 0;
  for (const std::string_view row : rows) {
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      MapCell& cell = grid.getCell(x, y);
      cell.blocked = row[x] == '#' || row[x] == 'm';
      if (row[x] == 'M' || row[x] == 'm') cell.type = CellType::Monster;
      if (row[x] == 'T') cell.type = CellType::Teleport;
      // The id encodes the place: column 1, row 0 gives 500010. It stays unique while there are at
      // most ten rows.
      if (cell.type != CellType::Nothing) cell.id = 500000 + x * 10 + y;
    }
    ++y;
  }
  return grid;
}

TEST(MapCellData, FindsARouteRoundTheWalls) {
  const MapCellData grid = gridOf({
      "..#.",
      "..#.",
      "....",
  });
  // The wall in column 2 is open only at the bottom, so the way to a cell three columns away takes
  // eight cells.
  EXPECT_THAT(grid.findRoute({0, 0}, {3, 0}),
              ElementsAre(CellIndex{0, 0}, CellIndex{0, 1}, CellIndex{0, 2}, CellIndex{1, 2},
                          CellIndex{2, 2}, CellIndex{3, 2}, CellIndex{3, 1}, CellIndex{3, 0}));
  EXPECT_THAT(gridOf({"..."}).findRoute({0, 0}, {2, 0}),
              ElementsAre(CellIndex{0, 0}, CellIndex{1, 0}, CellIndex{2, 0}));
}

TEST(MapCellData, BreaksTiesByTheOrderOfEntryAndOfNeighbours) {
  // (1, 1) is first reached from (1, 0), but the way back takes the left neighbour first.
  EXPECT_THAT(gridOf({"..", ".."}).findRoute({0, 0}, {1, 1}),
              ElementsAre(CellIndex{0, 0}, CellIndex{0, 1}, CellIndex{1, 1}));
}

TEST(MapCellData, ARouteToItselfHasOneCellEvenWhenItIsBlocked) {
  const MapCellData grid = gridOf({".#."});
  EXPECT_THAT(grid.findRoute({1, 0}, {1, 0}), ElementsAre(CellIndex{1, 0}));
  // The start is used even when blocked, and walks out of it.
  EXPECT_THAT(grid.findRoute({1, 0}, {2, 0}), ElementsAre(CellIndex{1, 0}, CellIndex{2, 0}));
}

TEST(MapCellData, FindsNoRouteToABlockedWalledOffOrMissingCell) {
  const MapCellData grid = gridOf({
      "..#.",
      "..#.",
      "###.",
  });
  // In order: a blocked cell, a free one behind the wall, and two outside the grid. None may be
  // read out of bounds or give part of a route.
  for (const CellIndex target :
       {CellIndex{2, 0}, CellIndex{3, 0}, CellIndex{9, 0}, CellIndex{-1, -1}}) {
    EXPECT_THAT(grid.findRoute({0, 0}, target), IsEmpty()) << target.x << "," << target.y;
  }
  EXPECT_THAT(grid.findRoute({-1, 0}, {0, 0}), IsEmpty());
}

TEST(MapCellData, TellsWhatCanBeReached) {
  const MapCellData grid = gridOf({
      ".#M",
      ".#.",
      "T#m",
  });
  // The left column leads down to the teleport, while the wall hides the monster at the top right;
  // hence the next check is false.
  EXPECT_TRUE(grid.isHasMonsterOrTeleportInArea({0, 0}));
  EXPECT_FALSE(grid.isHasMonsterInArea({0, 0}));
  // The start cell itself counts as reached.
  EXPECT_TRUE(grid.isHasMonsterInArea({2, 0}));
  EXPECT_TRUE(grid.isHasMonsterInArea({2, 1}));
  // Nothing is reached from, or through, a blocked cell.
  EXPECT_FALSE(grid.isHasMonsterInArea({1, 0}));
  // The monster on this cell does not count, because the cell is blocked.
  EXPECT_FALSE(grid.isHasMonsterOrTeleportInArea({2, 2}));
  EXPECT_FALSE(gridOf({".#M"}).isHasMonsterInArea({0, 0}));
}

TEST(MapCellData, FindsACellByItsId) {
  const MapCellData grid = gridOf({".M", "M."});
  EXPECT_TRUE(grid.isHasspeciallyId(500001));
  EXPECT_FALSE(grid.isHasspeciallyId(500099));
  // 500010 and 500001 would change places if x and y were swapped.
  EXPECT_EQ(grid.getIndexfromId(500010), (CellIndex{1, 0}));
  EXPECT_EQ(grid.getIndexfromId(500001), (CellIndex{0, 1}));
}

}  // namespace
