/*
 * Holds the tower lists' rules as free functions without state of their own: keys come from the
 * tower number, levels and prices from the config tables, open days from the clock and a text of
 * digits, and the scroll position from plain arithmetic.
 */
#include "Classes/screens/tower/TowerRules.h"

#include <algorithm>
#include <chrono>

#include "cscommon/base/Calendar.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/GeneralTables.h"
#include "engine/Director.h"

namespace TowerRules {
namespace {

constexpr int kKeyedTowers = 12;
constexpr int kKeyedRandomTowers = 8;
constexpr int kTopVipLevel = 15;
constexpr int kFirstHighVipLevel = 4;

}  // namespace

std::optional<std::string> unlockKey(int tower) {
  if (tower < 0 || tower >= kKeyedTowers) return std::nullopt;
  // Two neighbours share a letter: towers 0 and 1 give 'a', 10 and 11 give 'f'.
  return std::string("mi_jing_tan_suo_") + static_cast<char>('a' + tower / 2);
}

std::optional<std::string> randomUnlockKey(int tower) {
  if (tower < 0 || tower >= kKeyedRandomTowers) return std::nullopt;
  return std::string("ju_qing_fu_ben_") + static_cast<char>('a' + tower);
}

int unlockLevel(std::string_view key) {
  return FunctionopenTable::instance()->getFunctionopenElement(std::string(key)).CONDITIONS;
}

bool isOpenOn(std::string_view days, int weekday) {
  return std::ranges::any_of(days, [weekday](char day) { return day - '0' == weekday; });
}

bool isOpenToday(std::string_view days) {
  const auto now = std::chrono::system_clock::to_time_t(engine::Director::instance()->now());
  const int weekday = localTimeOf(now).tm_wday;
  // tm_wday has Sunday as 0, which the digits write as 7; the other days agree.
  return isOpenOn(days, weekday == 0 ? kSunday : weekday);
}

std::string openDaysText(std::string_view days) {
  std::string text;
  for (const char day : days) {
    if (!text.empty()) text += ',';
    text += day;
  }
  return text;
}

int resetPrice(int boughtToday) {
  const int first = TableUtil::getOptionalConfig(Option::TowerResetFirstPrice);
  const int rise = TableUtil::getOptionalConfig(Option::TowerResetPriceRise);
  const int cap = TableUtil::getOptionalConfig(Option::TowerResetPriceCap);
  // With a first price of 50, a rise of 50 and a cap of 120, say, the resets cost 50, 100 and then
  // 120.
  return std::min(first + boughtToday * rise, cap);
}

float scrollPercent(int lastTower, int towers) {
  const int pair = lastTower / 2;
  if (pair == 0) return 0;
  // With 12 towers the divisor is 6 - 2.2 = 3.8, so pair 3 gives 2 / 3.8, about 53 percent, and
  // pair 5 is held at 100. The halved count is a whole number, so the divisor can't be 0.
  const double share = std::min(1.0, (pair - 1) / (towers / 2 - 2.2));
  // Short lists would give a share below 0.
  return static_cast<float>(std::clamp(share * 100, 0.0, 100.0));
}

LimitTexts limitTexts(int vipLevel) {
  if (vipLevel >= kTopVipLevel)
    return {"chong_zhi_ci_shu_da_dao_shang_xian", "qing_ming_tian_ji_xu"};
  if (vipLevel >= kFirstHighVipLevel) {
    return {"gou_mai_da_dao_shang_xian", "chong_zhi_jie_mian_chong_zhi_ti_shi"};
  }
  return {"tiao_zhan_ci_shu_gou_mai", "chong_zhi_jie_mian_chong_zhi_ti_shi"};
}

}  // namespace TowerRules
