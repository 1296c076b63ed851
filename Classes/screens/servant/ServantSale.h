#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Classes/player/LogicServant.h"
#include "Classes/screens/servant/ConditionItem.h"

/// The rules of selling servants in bulk, apart from the widgets.
namespace ServantSale {

/// Servants listed a page at a time, three to a row.
inline constexpr size_t kPageSize = 20;
inline constexpr size_t kRowSize = 3;

/// "Green+1": the colour of the grade and its step; empty for no grade.
std::string toneName(int tone);
/// What a servant of that grade sells for; 0 without a price.
int priceOf(int tone);
int64_t totalPrice(std::span<const LogicServant> servants);

/// Those of that grade with a level in the range, both ends included, in the candidates' order.
std::vector<LogicServant> matching(std::span<const LogicServant> candidates, int tone, int lowest,
                                   int highest);
bool isEqualTwoVector(std::span<const LogicServant> a, std::span<const LogicServant> b);

struct PickerRow {
  ConditionType type;
  int value;
};
/// A blank and a prompt row, a row for each value from `from` to `to`, and two blanks. The rows
/// without a value carry one that no servant matches.
std::vector<PickerRow> pickerRows(ConditionType type, int from, int to);

/// The rows, as first and last index, of the servants `from` to `to` (not included): by the index
/// over the whole list, a multiple of three opens a row and one that leaves two closes it.
std::vector<std::pair<size_t, size_t>> rowsOf(size_t from, size_t to);

}  // namespace ServantSale
