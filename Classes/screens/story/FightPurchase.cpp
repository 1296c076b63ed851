/*
 * Holds the differences between buying normal and elite fights in two constant records, so callers
 * pick one with of() and use the same calls for both.
 */
#include "Classes/screens/story/FightPurchase.h"

#include "Classes/modules/TradeModule.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/lookups/VipTableUtil.h"

namespace {

constexpr int kSectionsPerChapterNumber = 100;

constexpr FightPurchase kNormal{BuyType::NormalFights, VipConfig::NormalAttemptPurchases,
                                &SyncedValues::DayLimitBuyNormalCopyTimes,
                                UITipLayer::Kind::OkCancel};
constexpr FightPurchase kElite{BuyType::EliteFights, VipConfig::EliteAttemptPurchases,
                               &SyncedValues::DayLimitBuyEliteCopyTimes, UITipLayer::Kind::Ok};

}  // namespace

const FightPurchase& FightPurchase::of(Difficulty difficulty) {
  // Any difficulty other than Elite gets the normal record. The reference stays valid, as both
  // records are static.
  return difficulty == Difficulty::Elite ? kElite : kNormal;
}

int FightPurchase::price() { return TableUtil::getOptionalConfig(Option::CheckpointAttemptsPrice); }

int FightPurchase::boughtToday() const { return LogicPlayer::instance()->*counter; }

int FightPurchase::send(const Checkpoint& checkpoint) const {
  // Chapter and section travel as one number: chapter 3, section 7 becomes 307. Sections must stay
  // below 100 to keep the numbers distinct.
  return TradeModule::instance()->buyItem(
      type, checkpoint.chapter * kSectionsPerChapterNumber + checkpoint.section);
}
