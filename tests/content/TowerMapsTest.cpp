// The trial towers' and Dan challenges' maps, which the server clears monster by monster.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/lookups/MapCellData.h"
#include "cscommon/lookups/MapObjects.h"
#include "engine/Files.h"
#include "engine/map/MapData.h"
#include "tests/content/SampleWorld.h"

namespace {

constexpr int kTrialTower = 1;
constexpr int kDanChallenge = 2;
constexpr int kCellSize = 107;
constexpr int kMaskBits = 64;

class TowerMaps : public SampleWorld {
 protected:
  // MapData::load finds maps by their names in the tables, which are relative to the content
  // folder. The roots are shared by the whole program, so the destructor sets them back for later
  // tests.
  TowerMaps() { engine::Files::setContentRoots({kFolder.string()}); }
  ~TowerMaps() override { engine::Files::setContentRoots({"."}); }
};

// The mask leaves only the tile's id from the cell. A tile blocks when its "type" property reads
// as 0; a tile that is unknown or has no type lets the player through. atoi also gives 0 for text
// without a number, so such a type blocks too.
bool isBlocking(const engine::MapData& map, uint32_t cell) {
  const auto tile = map.tiles.find(cell & engine::TileLayer::kIdBits);
  if (tile == map.tiles.end()) return false;
  const auto type = tile->second.properties.find("type");
  return type != tile->second.properties.end() && std::atoi(type->second.c_str()) == 0;
}

/// The open areas of a map: cells that reach each other share a number; blocked cells have -1.
std::vector<int> areasOf(const MapCellData& grid) {
  std::vector<int> areas(static_cast<size_t>(grid.columns()) * grid.rows(), -1);
  // Cells are stored column by column: with 10 rows, the cell at x 2, y 3 has index 23. areaOf in
  // the test below must use the same order.
  const auto at = [&](CellIndex cell) -> int& { return areas[cell.x * grid.rows() + cell.y]; };
  int count = 0;
  for (int x = 0; x < grid.columns(); ++x) {
    for (int y = 0; y < grid.rows(); ++y) {
      // -1 also marks an open cell not reached yet, so blocked cells need their own test.
      if (grid.getCell(x, y).blocked || at({x, y}) != -1) continue;
      std::vector<CellIndex> work = {{x, y}};
      at({x, y}) = count;
      while (!work.empty()) {
        const CellIndex cell = work.back();
        work.pop_back();
        for (const CellIndex next :
             {CellIndex{cell.x - 1, cell.y}, CellIndex{cell.x + 1, cell.y},
              CellIndex{cell.x, cell.y - 1}, CellIndex{cell.x, cell.y + 1}}) {
          // The bounds are tested first, since neither of the other two lookups may be made
          // outside the grid.
          if (!grid.contains(next) || grid.getCell(next.x, next.y).blocked || at(next) != -1) {
            continue;
          }
          // A cell is numbered when it is put on the list, not when it is taken off, so no cell is
          // listed twice.
          at(next) = count;
          work.push_back(next);
        }
      }
      ++count;
    }
  }
  return areas;
}

// The map clears when a victory leaves no monster and no teleport within reach. So the player
// must be led from area to area by teleports within the map, and the last area must hold monsters
// and no teleport.
TEST_F(TowerMaps, AFloorEndsWithItsLastMonsterAndLeadsNowhereElse) {
  for (const CellMapElement& row : CellMapTable::instance()->getAllCellMapElement()) {
    if (row.TYPE != kTrialTower && row.TYPE != kDanChallenge) continue;
    SCOPED_TRACE(row.NAME);
    const auto map = engine::MapData::load(row.NAME);
    ASSERT_TRUE(map);
    const engine::TileLayer* ground = nullptr;
    for (const engine::TileLayer& layer : map->layers) {
      if (layer.name == "map1") ground = &layer;
    }
    ASSERT_TRUE(ground);
    MapCellData grid;
    grid.reset(ground->columns, ground->rows);
    for (const engine::TileLayer& layer : map->layers) {
      if (layer.name != "map1" && layer.name != "map2") continue;
      for (int x = 0; x < grid.columns(); ++x) {
        for (int y = 0; y < grid.rows(); ++y) {
          // Either layer can block a cell, and neither opens what the other has blocked.
          if (isBlocking(*map, layer.cell(x, y))) grid.getCell(x, y).blocked = true;
        }
      }
    }
    const std::vector<int> areas = areasOf(grid);
    const auto areaOf = [&](CellIndex cell) { return areas[cell.x * grid.rows() + cell.y]; };

    std::map<int, int> monstersIn;
    std::map<int, CellIndex> teleportFrom;
    for (const engine::MapObject& object : map->objectGroups.at("obj1")) {
      const int id = std::atoi(object.name.c_str());
      // Positions are in pixels with y counted from the other end, so y is turned round. 53 is
      // half a cell, which rounds to the nearest one. With 10 rows, an object at (214, 535) gives
      // x = 267 / 107 = 2 and y = (1070 - 535 - 53) / 107 = 4.
      const CellIndex cell = {
          (static_cast<int>(object.position.x) + 53) / kCellSize,
          (kCellSize * grid.rows() - static_cast<int>(object.position.y) - 53) / kCellSize};
      ASSERT_TRUE(grid.contains(cell)) << id;
      ASSERT_NE(areaOf(cell), -1) << id << " stands on a wall";
      if (mapObjectClass(id) == MapObjectClass::Monster) ++monstersIn[areaOf(cell)];
      if (mapObjectClass(id) != MapObjectClass::Teleport) continue;
      const TeleportElement& teleport = TeleportTable::instance()->getTeleportElement(id);
      EXPECT_EQ(teleport.TARGET, row.ID) << id << " leads to another map";
      const CellIndex target = {teleport.COORDINATE1, teleport.COORDINATE2};
      ASSERT_TRUE(grid.contains(target) && areaOf(target) != -1) << id << " leads onto a wall";
      // An area keeps its first teleport for the walk below; the targets of the others are still
      // checked above.
      teleportFrom.try_emplace(areaOf(cell), target);
    }
    EXPECT_LE(CellMapTableUtil::instance()->getMapMonsterSize(row.ID), kMaskBits);

    const CellIndex start = {row.COORDINATE1, row.COORDINATE2};
    ASSERT_TRUE(grid.contains(start) && areaOf(start) != -1);
    std::set<int> visited;
    int area = areaOf(start);
    // Follows the teleports from the starting area. If area 0 leads to 2 and 2 to 1, which has
    // none, the walk ends in 1. The check for visited areas also keeps a ring of teleports from
    // looping forever.
    while (teleportFrom.contains(area)) {
      visited.insert(area);
      area = areaOf(teleportFrom.at(area));
      ASSERT_FALSE(visited.contains(area)) << "the teleports lead back";
    }
    // The loop stores only areas that it leaves, so the last one is added here, or its monsters
    // would count as out of reach.
    visited.insert(area);
    EXPECT_GT(monstersIn[area], 0) << "the last area has no monster to end the floor";
    for (const auto& [where, count] : monstersIn) {
      EXPECT_TRUE(visited.contains(where)) << count << " monsters cannot be reached";
    }
  }
}

}  // namespace
