/*
 * Holds the map grid and runs two kinds of search over it, both moving in four directions through
 * open cells. The route search opens cells by estimated cost, records each cell's step count and
 * then walks those counts backwards from the target. The reachability search only marks cells and
 * stops at the first one of a wanted type. Both keep their working data in grids local to the
 * call, so a search leaves the map unchanged.
 */
#include "cscommon/lookups/MapCellData.h"

#include <cstdlib>

namespace {

/// A work grid of the same shape as the map.
/// The work record of a cell during a route search: the moves from the start, -1 while unvisited,
/// and the distance to the target.
struct CellPower {
  // -1 can stand for unvisited because real counts start at 0.
  int steps = -1;
  int distance = 0;
};

/// The work record of a cell during a reachability search.
struct CellMask {
  bool visited = false;
};

// One flat allocation, column-major like the map. It does no range check, so a cell must pass
// `contains` before it is used as an index.
template <typename T>
class Scratch {
 public:
  Scratch(int columns, int rows, T value)
      : m_rows(rows), m_values(static_cast<size_t>(columns) * rows, value) {}
  T& operator[](CellIndex cell) { return m_values[static_cast<size_t>(cell.x) * m_rows + cell.y]; }

 private:
  int m_rows;
  std::vector<T> m_values;
};

}  // namespace

void MapCellData::reset(int columns, int rows) {
  m_columns.assign(columns, std::vector<MapCell>(rows));
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) m_columns[x][y] = {.x = x, .y = y};
  }
}

// Cells without an object hold -1, so a search for -1 finds the first of those.
bool MapCellData::isHasspeciallyId(int id) const {
  for (const auto& column : m_columns) {
    for (const MapCell& cell : column) {
      if (cell.id == id) return true;
    }
  }
  return false;
}

CellIndex MapCellData::getIndexfromId(int id) const {
  for (const auto& column : m_columns) {
    for (const MapCell& cell : column) {
      if (cell.id == id) return {cell.x, cell.y};
    }
  }
  // The default index is (0, 0), which is also a real cell, so the result alone does not tell a
  // miss from a hit.
  return {};
}

// `visit` returns true to stop early and false to go on to the next neighbour. It is called only
// for cells on the grid.
template <typename Visit>
void MapCellData::forNeighbours(CellIndex cell, Visit visit) const {
  const CellIndex neighbours[] = {
      {cell.x - 1, cell.y}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x, cell.y + 1}};
  for (const CellIndex& neighbour : neighbours) {
    if (contains(neighbour) && visit(neighbour)) return;
  }
}

std::vector<CellIndex> MapCellData::findRoute(CellIndex from, CellIndex to) const {
  if (!contains(from)) return {};
  constexpr int kUnvisited = -1;
  Scratch<CellPower> power(columns(), rows(), {});
  for (int x = 0; x < columns(); ++x) {
    // The distance ignores blocked cells. It needs no range check on `to`, which may lie off the
    // grid.
    for (int y = 0; y < rows(); ++y)
      power[{x, y}].distance = std::abs(to.x - x) + std::abs(to.y - y);
  }
  const auto steps = [&](CellIndex cell) -> int& { return power[cell].steps; };
  const auto estimate = [&](CellIndex cell) { return power[cell].steps + power[cell].distance; };

  steps(from) = 0;
  std::vector<CellIndex> open = {from};
  bool reached = false;
  while (!open.empty() && !reached) {
    auto pick = open.begin();
    for (auto entry = open.begin() + 1; entry != open.end(); ++entry) {
      // The strict comparison leaves ties to the cell that was opened first, since erasing keeps
      // the order of the list.
      if (estimate(*entry) < estimate(*pick)) pick = entry;
    }
    // Copied before the erase, which invalidates `pick`.
    const CellIndex cell = *pick;
    open.erase(pick);
    if (cell == to) {
      reached = true;
      break;
    }
    forNeighbours(cell, [&](CellIndex next) {
      if (steps(next) == kUnvisited && !getCell(next.x, next.y).blocked) {
        // Setting the count also marks the cell as visited, so no cell enters the list twice.
        steps(next) = steps(cell) + 1;
        open.push_back(next);
      }
      return false;
    });
  }
  // Must come before `steps(to)` is read below: a target off the grid is never reached and would
  // index outside the work grid.
  if (!reached) return {};

  // Two steps make three cells. From (0, 0) to (2, 0) on an open grid, `to` has count 2, then (1,
  // 0) with count 1 fills place 1 and (0, 0) fills place 0. When both ends are the same cell, the
  // route is that one cell.
  std::vector<CellIndex> route(steps(to) + 1);
  CellIndex current = to;
  route.back() = to;
  for (int step = steps(to) - 1; step >= 0; --step) {
    forNeighbours(current, [&](CellIndex back) {
      // Each opened cell has a neighbour with a count one lower, so the walk back cannot get
      // stuck. Blocked cells keep -1 and never match, except a blocked start, which has 0.
      if (steps(back) != step) return false;
      current = back;
      return true;
    });
    route[step] = current;
  }
  return route;
}

template <typename Sought>
bool MapCellData::canReach(CellIndex from, Sought isSought) const {
  if (!contains(from)) return false;
  Scratch<CellMask> mask(columns(), rows(), {});
  mask[from].visited = true;
  std::vector<CellIndex> work = {from};
  while (!work.empty()) {
    const CellIndex index = work.back();
    work.pop_back();
    const MapCell& cell = getCell(index.x, index.y);
    // Only the start can be blocked here, since blocked neighbours are not pushed.
    if (cell.blocked) continue;
    if (isSought(cell.type)) return true;
    forNeighbours(index, [&](CellIndex next) {
      if (!mask[next].visited && !getCell(next.x, next.y).blocked) {
        // Marked when pushed rather than when popped, so that a cell beside several others is
        // queued once.
        mask[next].visited = true;
        work.push_back(next);
      }
      return false;
    });
  }
  return false;
}

bool MapCellData::isHasMonsterOrTeleportInArea(CellIndex from) const {
  return canReach(
      from, [](CellType type) { return type == CellType::Monster || type == CellType::Teleport; });
}

bool MapCellData::isHasMonsterInArea(CellIndex from) const {
  return canReach(from, [](CellType type) { return type == CellType::Monster; });
}
