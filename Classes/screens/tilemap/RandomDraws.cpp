/*
 * Draws by repeated tries: a random index is taken, and a row already used or of the wrong kind is
 * drawn again. Each table draw first checks that enough rows can be reached, which is what lets
 * its loop end. The list from drawPrizes is meant to go into dealCells, which spreads it over the
 * cells.
 */
#include "Classes/screens/tilemap/RandomDraws.h"

#include <algorithm>

#include "cscommon/base/SysRandom.h"

namespace RandomDraws {
namespace {

/// How many of each quality, 1 to 4, the machine holds.
constexpr int kPerQuality[] = {3, 2, 1, 1};

}  // namespace

int systemRand(int low, int high) { return SysRandom::randValue(low, high); }

std::vector<int> drawGoods(const std::vector<MysteryshopElement>& rows, const RandValue& rand) {
  std::vector<int> ids;
  for (const MysteryshopElement& row : rows) ids.push_back(row.SHOPID);
  const int count = static_cast<int>(ids.size());
  std::vector<int> reachable;
  // With six rows, rand(0, 5) gives 0 to 4, so five rows count here. An empty table leaves the
  // list empty and returns before any draw.
  for (int i = 0; i + 1 < count; ++i) {
    if (ids[i] != 0) reachable.push_back(ids[i]);
  }
  if (static_cast<int>(reachable.size()) < kGoods) return reachable;
  std::vector<int> chosen;
  while (static_cast<int>(chosen.size()) < kGoods) {
    const int p = rand(0, count - 1);
    if (ids[p] == 0) continue;
    chosen.push_back(ids[p]);
    // Zero marks the row as taken, so its next draw is skipped.
    ids[p] = 0;
  }
  return chosen;
}

std::vector<int> drawPrizes(const std::vector<RandomRewardsElement>& rows, const RandValue& rand) {
  std::vector<int> qualities;
  for (const RandomRewardsElement& row : rows) qualities.push_back(row.QUALITY);
  const int count = static_cast<int>(rows.size());
  std::vector<int> prizes = {0};
  for (int quality = 1; quality <= 4; ++quality) {
    const int wanted = kPerQuality[quality - 1];
    // An empty table has no last row to leave out, and stepping back from its end would be
    // invalid.
    const int reachable = static_cast<int>(
        std::count(qualities.begin(), qualities.end() - (count > 0 ? 1 : 0), quality));
    if (reachable < wanted) {
      for (int i = 0; i + 1 < count; ++i) {
        if (qualities[i] == quality) prizes.push_back(rows[i].SHOPID);
      }
      continue;
    }
    for (int taken = 0; taken < wanted;) {
      const int p = rand(0, count - 1);
      if (qualities[p] != quality) continue;
      prizes.push_back(rows[p].SHOPID);
      // No wanted quality is 0, so this row cannot be drawn twice.
      qualities[p] = 0;
      ++taken;
    }
  }
  return prizes;
}

std::vector<int> dealCells(std::vector<int> prizes, const RandValue& rand) {
  std::vector<int> cells(kCells, 0);
  for (int& cell : cells) {
    if (prizes.empty()) break;
    const int p = rand(0, static_cast<int>(prizes.size()) - 1);
    cell = prizes[p];
    // Each entry is dealt once; the list is the function's own copy.
    prizes.erase(prizes.begin() + p);
  }
  return cells;
}

}  // namespace RandomDraws
