#pragma once

#include "cscommon/lookups/Lookup.h"

/// The keys of the price table.
namespace PriceId {
enum : int {
  ArenaLifeBoost = 1,
  ArenaAttackBoost = 2,
  ForgetSkillFirstWay = 3,
  ForgetSkillSecondWay = 4,
  Stamina = 5,
  Coins = 6,
  CoinDonation = 7,
  DiamondDonation = 8,
  ThirdDonation = 10,
};
}  // namespace PriceId

/// The terms of a donation to the corps, by its kind: 1 coins, 2 diamonds, or 3. Any other kind
/// gives 0.
class PriceTableUtil : public Lookup<PriceTableUtil> {
 public:
  static int getCorpsContributePrice(int kind);
  static int getCorpsContributeLimitTimes(int kind);
  static int getCorpsContributeGet(int kind);
  static int getCorpsContributePoint(int kind);
};
