#pragma once

#include "cscommon/lookups/Lookup.h"

/// The type numbers of the VIP limits.
namespace VipConfig {
enum : int {
  Price = 1,
  SkipBattle,  ///< allowed from 1
  Sweep,       ///< refused below 0
  Diamond,
  Gold,
  StaminaPurchases,
  CoinPurchases,
  NormalAttemptPurchases,
  EliteAttemptPurchases,
  TowerResets,
  RandomCheckpointPurchases,
  ArenaChallengePurchases,
  CorpsDonations,  ///< no limit below 0
};
}  // namespace VipConfig

/// The limits that a VIP level sets.
class VipTableUtil : public Lookup<VipTableUtil> {
 public:
  /// The limit with that `VipConfig` type; -1 for an unknown type or VIP level.
  static int getVipConfig(int type, int vipLevel);
};
