#include "Classes/screens/servant/ServantSale.h"

#include <algorithm>

#include "Classes/ui/kit/Texts.h"
#include "cscommon/tables/ServantTables.h"

namespace ServantSale {
namespace {

struct ToneName {
  std::string_view key;
  int step;
};

constexpr ToneName kToneNames[] = {{"bai_se", 0}, {"lv_se", 0},  {"lv_se", 1}, {"lan_se", 0},
                                   {"lan_se", 1}, {"lan_se", 2}, {"zi_se", 0}, {"zi_se", 1},
                                   {"zi_se", 2},  {"zi_se", 3},  {"jin_se", 0}};
constexpr int kLowestTone = 0;
constexpr int kHighestTone = 10;
/// What the rows without a value set the lowest level to, and the others.
constexpr int kNoLowestLevel = 1000;
constexpr int kNoValue = -1;

}  // namespace

std::string toneName(int tone) {
  if (tone < 0 || tone >= std::ssize(kToneNames)) return {};
  const ToneName& name = kToneNames[tone];
  return uiText(name.key) + (name.step > 0 ? '+' + std::to_string(name.step) : "");
}

int priceOf(int tone) { return HeroPriceTable::instance()->getHeroPriceElement(tone).price; }

int64_t totalPrice(std::span<const LogicServant> servants) {
  int64_t total = 0;
  for (const LogicServant& servant : servants) total += priceOf(servant.getTone());
  return total;
}

std::vector<LogicServant> matching(std::span<const LogicServant> candidates, int tone, int lowest,
                                   int highest) {
  std::vector<LogicServant> found;
  for (const LogicServant& servant : candidates) {
    const int level = servant.getLevel();
    if (servant.getTone() == tone && level >= lowest && level <= highest) found.push_back(servant);
  }
  return found;
}

bool isEqualTwoVector(std::span<const LogicServant> a, std::span<const LogicServant> b) {
  return std::ranges::equal(a, b, {}, &LogicServant::getPackIndex, &LogicServant::getPackIndex);
}

std::vector<PickerRow> pickerRows(ConditionType type, int from, int to) {
  const int none = type == ConditionType::LowestLevel ? kNoLowestLevel : kNoValue;
  if (type == ConditionType::Tone) {
    from = kLowestTone;
    to = kHighestTone;
  }
  std::vector<PickerRow> rows{{ConditionType::Blank, none}, {ConditionType::Prompt, none}};
  for (int value = from; value <= to; ++value) rows.push_back({type, value});
  rows.insert(rows.end(), 2, {ConditionType::Blank, none});
  return rows;
}

std::vector<std::pair<size_t, size_t>> rowsOf(size_t from, size_t to) {
  std::vector<std::pair<size_t, size_t>> rows;
  for (size_t index = from; index < to; ++index) {
    if (rows.empty() || index % kRowSize == 0) rows.push_back({index, index});
    rows.back().second = index;
  }
  return rows;
}

}  // namespace ServantSale
