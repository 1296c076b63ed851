#pragma once

#include <functional>
#include <vector>

#include "cscommon/tables/WorldTables.h"

/// The draws of the pedlar's goods and of the slot machine's prizes. A draw picks from a table's
/// rows with `randValue(0, rows - 1)`, so its last row is never picked; a draw first counts the
/// rows that it can reach, and with too few takes those rather than drawing forever.
namespace RandomDraws {

/// `randValue(low, high)`: from low up to high - 1, low when the two are equal.
using RandValue = std::function<int(int low, int high)>;

/// The shared generator's.
int systemRand(int low, int high);

inline constexpr int kGoods = 4;
inline constexpr int kCells = 8;

/// Up to four goods ids, each once.
std::vector<int> drawGoods(const std::vector<MysteryshopElement>& rows, const RandValue& rand);

/// The prize list: 0 (the empty cell), then three prizes of quality 1, two of 2, one of 3 and one
/// of 4, as far as the table holds them.
std::vector<int> drawPrizes(const std::vector<RandomRewardsElement>& rows, const RandValue& rand);

/// The prize of each of the eight cells, dealt from the list; cells past its end are empty (0).
std::vector<int> dealCells(std::vector<int> prizes, const RandValue& rand);

}  // namespace RandomDraws
