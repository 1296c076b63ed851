/*
 * Holds the calculations and tables that the corps screens share: paging, text keys for jobs and
 * classes, dates and day counts, and which home buttons a selection enables. The functions keep no
 * state; times and jobs come in as arguments.
 */
#include "Classes/screens/corps/CorpsRules.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/ui/goods/Countdown.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/base/Calendar.h"

namespace CorpsRules {

// The entries follow the field order of Science. A ninth would not compile, while a missing one
// would leave empty texts at the end.
const std::array<Science, kSciencesShown> kSciences = {{
    {"initJianBingItem", "jian_zhi_qi_shi", "jia_bing_tip", "corpsystem/jianbskill.png"},
    {"initQiangBingItem", "qiang_zhi_qi_shi", "qiang_bing_tip", "corpsystem/qiangbskill.png"},
    {"initGongBingItem", "gong_zhi_qi_shi", "gong_bing_tip", "corpsystem/gjskill.png"},
    {"initQiBingItem", "qi_bing_label", "qi_bing_tip", "corpsystem/qbskill.png"},
    {"initCiKeItem", "an_sha_zhe_label", "ci_ke_tip", "corpsystem/dzskill.png"},
    {"initMoShuShiItem", "mo_shu_shi_label", "fa_shi_tip", "corpsystem/fsskill.png"},
    {"initKuangZhanShiItem", "kuang_zhan_shi_label", "kuang_zhan_tip", "corpsystem/kzskill.png"},
    {"initCoinItem", "jin_bi_diao_luo", "jin_bi_diao_luo_tip", "corpsystem/jbskill.png"},
}};

// Adding perPage - 1 rounds the division up: 11 at 5 a page is 15 / 5 = 3, and 10 is 14 / 5 = 2.
int pageCount(int count, int perPage) { return count <= 0 ? 0 : (count + perPage - 1) / perPage; }

bool hasBlank(std::string_view name) { return name.find(' ') != std::string_view::npos; }

std::string_view jobKey(int job) {
  switch (job) {
    case kCommander: return "tuan_zhang";
    case kViceCommander: return "fu_tuan_zhang";
    case kMember: return "jun_tuan_cheng_yuan";
    default: return {};
  }
}

std::string_view classKey(int job) {
  static constexpr std::string_view kClasses[] = {
      "jian_bing",  "qiang_bing",       "gong_bing",           "qi_bing",
      "an_sha_zhe", "mo_shu_shi_label", "kuang_zhan_shi_label"};
  // Jobs count from 1 and the array from 0, so job 7 reads entry 6.
  if (job < 1 || job > std::ssize(kClasses)) return {};
  return kClasses[job - 1];
}

std::string joinDate(int64_t time) {
  const std::tm date = utcTimeOf(time);
  return fmt::format("{}{}{}{}", date.tm_mon + 1, uiText("yue"), date.tm_mday, uiText("ri"));
}

int daysInCorps(int now, int joinTime) {
  // Subtracting in 64 bits cannot overflow, and the clamp brings the result back to int. Joined
  // 90000 seconds ago gives 1 + 1 = 2.
  return clampedToInt((int64_t{now} - joinTime) / kSecondsPerDay + 1);
}

int daysOffline(int now, int offlineTime) {
  return clampedToInt((int64_t{now} - offlineTime) / kSecondsPerDay);
}

std::string timeToRefresh(int serverTime) {
  // Ranges from 1 to 86400, never 0. At 18:53:00 the remainder is 67980, which leaves 18420
  // seconds or 307 minutes.
  const int left = kSecondsPerDay - serverTime % kSecondsPerDay;
  return Countdown::inMinutes(left / 60);
}

Actions actionsFor(int ownJob, std::span<const int> selectedJobs, bool ownSelected) {
  // With nobody ticked every button is off, leaving included. It also matters for removeVice, as
  // all_of is true for an empty list.
  if (selectedJobs.empty()) return {};
  const auto any = [&](auto... jobs) {
    return std::ranges::any_of(selectedJobs, [&](int job) { return ((job == jobs) || ...); });
  };
  Actions actions{.addFriend = !ownSelected};
  switch (ownJob) {
    // A commander who ticks a vice commander and a member may kick them, but can neither appoint
    // nor demote, as the jobs are mixed. This case never enables leaving.
    case kCommander:
      actions.kick = !any(kCommander);
      actions.setVice = !any(kCommander, kViceCommander);
      actions.removeVice =
          std::ranges::all_of(selectedJobs, [](int job) { return job == kViceCommander; });
      break;
    case kViceCommander:
      actions.kick = !any(kCommander, kViceCommander);
      actions.leave = true;
      break;
    default: actions.leave = true;
  }
  return actions;
}

}  // namespace CorpsRules
