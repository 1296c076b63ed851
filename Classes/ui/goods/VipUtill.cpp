/*
 * Decides whether a VIP level allows an action and, if not, which texts explain it. `refusal`
 * works only from its arguments and the tables here; `showVipTip` calls it for the current player
 * and turns a refusal into a dialog. Kinds found in neither table are allowed.
 */
#include "Classes/ui/goods/VipUtill.h"

#include <algorithm>

#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/goods/VipTipLayer.h"
#include "Classes/ui/kit/Texts.h"

namespace {

constexpr int kDialogZ = 10000;
constexpr std::string_view kTopUpAdvice = "chong_zhi_jie_mian_chong_zhi_ti_shi";

/// Something that a VIP level allows or does not.
struct Privilege {
  int kind;
  std::string_view message;
};

constexpr Privilege kPrivileges[] = {{VipConfig::SkipBattle, "dian_ji_tiao_guo_an_jian"},
                                     {VipConfig::Sweep, "dian_ji_sao_dang_an_jian"}};

/// A purchase that a VIP level allows so many times a day.
struct DayLimit {
  int kind;
  // Points to the counter of today's purchases, so one check serves all the rows.
  int32_t SyncedValues::*used;
  // The highest level that still gets `lowLevelMessage`. With 2, levels up to 2 get it and level 3
  // gets the general text.
  int lastLowLevel;
  std::string_view lowLevelMessage;
};

// clang-format off
constexpr DayLimit kDayLimits[] = {
    {VipConfig::StaminaPurchases, &SyncedValues::DayLimitBaseBuyPhyTimes,
     2, "chu_shi_gou_mai_da_dao_shang_xian"},
    {VipConfig::CoinPurchases, &SyncedValues::DayLimitBaseBuyMoneyGold,
     2, "chu_shi_gou_mai_da_dao_shang_xian"},
    {VipConfig::NormalAttemptPurchases, &SyncedValues::DayLimitBuyNormalCopyTimes,
     3, "tiao_zhan_ci_shu_gou_mai"},
    {VipConfig::EliteAttemptPurchases, &SyncedValues::DayLimitBuyEliteCopyTimes,
     3, "tiao_zhan_ci_shu_gou_mai"},
    {VipConfig::RandomCheckpointPurchases, &SyncedValues::DayLimitDanBuyChallengeTimes,
     3, "tiao_zhan_ci_shu_gou_mai"},
    {VipConfig::ArenaChallengePurchases, &SyncedValues::DayLimitArenaBuyChallengeTimes,
     4, "jing_ji_chang_tiao_zhan_ci_shu_gou_mai"},
};
// clang-format on

}  // namespace

// Without a parent the result is the same, but no dialog appears.
bool VipUtill::showVipTip(int kind, int vipLevel, engine::Node* parent) {
  const std::optional<Refusal> why = refusal(kind, vipLevel, *LogicPlayer::instance());
  if (why && parent) {
    VipTipLayer* dialog = VipTipLayer::create();
    dialog->setContent(uiText(why->message), uiText(why->advice));
    parent->addChild(dialog, kDialogZ);
  }
  return !why;
}

std::optional<VipUtill::Refusal> VipUtill::refusal(int kind, int vipLevel,
                                                   const SyncedValues& player) {
  const int limit = VipTableUtil::getVipConfig(kind, vipLevel);

  const auto privilege = std::ranges::find(kPrivileges, kind, &Privilege::kind);
  // For a privilege only a negative limit refuses; zero is enough to allow it.
  if (privilege != std::end(kPrivileges) && limit < 0) {
    return Refusal{privilege->message, kTopUpAdvice};
  }

  const auto day = std::ranges::find(kDayLimits, kind, &DayLimit::kind);
  // The count is of purchases already made: with a limit of 3, a player who has made 2 may buy
  // again, and one who has made 3 may not.
  if (day == std::end(kDayLimits) || player.*day->used < limit) return std::nullopt;
  // Checked before the low levels, because advice to top up is no use at the highest level.
  if (vipLevel == kTopLevel) {
    return Refusal{"gou_mai_ci_shu_da_dao_shang_xian", "qing_ming_tian_ji_xu"};
  }
  const bool isLowLevel = vipLevel <= day->lastLowLevel;
  return Refusal{isLowLevel ? day->lowLevelMessage : "gou_mai_da_dao_shang_xian", kTopUpAdvice};
}
