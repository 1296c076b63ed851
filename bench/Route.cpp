// route: the instructions of a route search on a maze of 40 x 40 cells, from corner to corner, and
// to a cell walled off from the start, which searches the whole maze, in thousands.

#include <array>
#include <random>
#include <utility>
#include <vector>

#include "bench/Figure.h"
#include "cscommon/lookups/MapCellData.h"

namespace {

constexpr int kSide = 40;
constexpr double kAcrossLimitThousands = 110;
constexpr double kWalledOffLimitThousands = 295;
constexpr int kSearches = 20;

/// Passages one cell wide between walls, carved from (1, 1), the same on every run.
MapCellData maze() {
  MapCellData grid;
  grid.reset(kSide, kSide);
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) grid.getCell(x, y).blocked = true;
  }
  std::mt19937 random(7);
  std::vector<CellIndex> path = {{1, 1}};
  grid.getCell(1, 1).blocked = false;
  while (!path.empty()) {
    const CellIndex cell = path.back();
    std::vector<CellIndex> next;
    for (const auto& [dx, dy] :
         std::array<std::pair<int, int>, 4>{{{-2, 0}, {2, 0}, {0, -2}, {0, 2}}}) {
      const CellIndex far = {cell.x + dx, cell.y + dy};
      if (far.x > 0 && far.x < kSide - 1 && far.y > 0 && far.y < kSide - 1 &&
          grid.getCell(far.x, far.y).blocked) {
        next.push_back(far);
      }
    }
    if (next.empty()) {
      path.pop_back();
      continue;
    }
    const CellIndex far = next[random() % next.size()];
    grid.getCell((cell.x + far.x) / 2, (cell.y + far.y) / 2).blocked = false;
    grid.getCell(far.x, far.y).blocked = false;
    path.push_back(far);
  }
  // An open cell in the corner that the walls keep from the rest.
  grid.getCell(kSide - 1, kSide - 1).blocked = false;
  return grid;
}

}  // namespace

int main(int, char** argv) {
  bench::runUnderCallgrind(argv);
  const MapCellData grid = maze();
  const CellIndex start = {1, 1};
  const double across = bench::instructionsPerCall(
      [&] {
        grid.findRoute(start, {37, 37});
      },
      kSearches);
  const double walledOff = bench::instructionsPerCall(
      [&] {
        grid.findRoute(start, {39, 39});
      },
      kSearches);
  bench::printFigure("route", across / 1e3, kAcrossLimitThousands);
  bench::printFigure("route-walled-off", walledOff / 1e3, kWalledOffLimitThousands);
}
