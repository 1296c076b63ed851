// Builds a tile map's grid from the bytes, with walls, monsters and teleports where they say, and
// checks the route search and the area tests against a plain flood of the grid.

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>

#include "cscommon/lookups/MapCellData.h"

namespace {

/// Hands out the input's bytes one at a time, and zeros once they run out.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : m_at(data), m_end(data + size) {}
  int next() { return m_at == m_end ? 0 : *m_at++; }
  bool done() const { return m_at == m_end; }

 private:
  const uint8_t* m_at;
  const uint8_t* m_end;
};

void require(bool holds) {
  if (!holds) std::abort();
}

bool besideEachOther(CellIndex a, CellIndex b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

/// Which cells a walk from `from` reaches, `from` itself even when it is blocked.
std::vector<std::vector<bool>> flood(const MapCellData& grid, CellIndex from) {
  std::vector reached(grid.columns(), std::vector<bool>(grid.rows(), false));
  std::deque<CellIndex> open = {from};
  reached[from.x][from.y] = true;
  while (!open.empty()) {
    const CellIndex cell = open.front();
    open.pop_front();
    for (const CellIndex next : {CellIndex{cell.x - 1, cell.y}, CellIndex{cell.x + 1, cell.y},
                                 CellIndex{cell.x, cell.y - 1}, CellIndex{cell.x, cell.y + 1}}) {
      if (!grid.contains(next) || reached[next.x][next.y] || grid.getCell(next.x, next.y).blocked)
        continue;
      reached[next.x][next.y] = true;
      open.push_back(next);
    }
  }
  return reached;
}

void checkRoute(const MapCellData& grid, CellIndex from, CellIndex to) {
  const std::vector<CellIndex> route = grid.findRoute(from, to);
  const bool reachable = grid.contains(to) && flood(grid, from)[to.x][to.y];
  require(route.empty() != reachable);
  if (route.empty()) return;
  require(route.front() == from && route.back() == to);
  for (size_t i = 1; i < route.size(); ++i) {
    require(besideEachOther(route[i - 1], route[i]));
    require(!grid.getCell(route[i].x, route[i].y).blocked);
  }
}

void checkAreas(const MapCellData& grid, CellIndex from) {
  const bool open = !grid.getCell(from.x, from.y).blocked;
  const auto reached = flood(grid, from);
  bool monster = false;
  bool monsterOrTeleport = false;
  for (int x = 0; x < grid.columns(); ++x) {
    for (int y = 0; y < grid.rows(); ++y) {
      if (!reached[x][y]) continue;
      const CellType type = grid.getCell(x, y).type;
      monster |= type == CellType::Monster;
      monsterOrTeleport |= type == CellType::Monster || type == CellType::Teleport;
    }
  }
  require(grid.isHasMonsterInArea(from) == (open && monster));
  require(grid.isHasMonsterOrTeleportInArea(from) == (open && monsterOrTeleport));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes bytes(data, size);
  MapCellData grid;
  grid.reset(bytes.next() % 40 + 1, bytes.next() % 40 + 1);
  const CellIndex from{bytes.next() % grid.columns(), bytes.next() % grid.rows()};
  // The goal may lie off the grid, as a touch beside the map does.
  const CellIndex to{bytes.next() % (grid.columns() + 4) - 2, bytes.next() % (grid.rows() + 4) - 2};
  constexpr CellType kTypes[] = {CellType::Nothing, CellType::Monster, CellType::Teleport,
                                 CellType::RandomEvent};
  for (int x = 0; x < grid.columns() && !bytes.done(); ++x) {
    for (int y = 0; y < grid.rows(); ++y) {
      const int cell = bytes.next();
      MapCell& target = grid.getCell(x, y);
      target.blocked = cell & 1;
      target.type = kTypes[(cell >> 1) % 4];
      target.id = cell >> 3;
    }
  }
  checkRoute(grid, from, to);
  checkAreas(grid, from);
  return 0;
}
