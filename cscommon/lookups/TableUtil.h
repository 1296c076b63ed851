#pragma once

#include "cscommon/lookups/Lookup.h"

/// The numbers of the settings table. Prices are in diamonds unless they say coins.
namespace Option {
enum : int {
  SimpleStamina = 1,
  NormalAttempts = 2,
  NormalStamina = 3,
  EliteAttempts = 4,
  EliteStamina = 5,
  RandomCheckpointStamina = 6,
  MapFightStamina = 8,
  ArenaChallengeFirstPrice = 10,
  ArenaChallengePriceRise = 11,
  ArenaChallengePriceCap = 12,
  TowerResetFirstPrice = 13,
  TowerResetPriceRise = 14,
  TowerResetPriceCap = 15,
  CoinsPerClearedCheckpoint = 19,
  TrainingSkipPrice = 25,
  CheckpointAttemptsPrice = 26,
  CorpsFoundingPrice = 27,
  GuidedTenSummonStep = 32,  ///< guide group * 100 + step
  LadderScoreSeconds = 41,
  LadderChallengesPerDay = 42,
  LadderCooldownSeconds = 45,
  RandomPotentialCoins = 49,
  SpellPotentialPrice = 50,
  SpecialStrengthenMaterials = 64,
  RandomMapFightStamina = 65,
  LadderVictoryScore = 66,
  LadderDefeatScore = 67,
  MaterialShopRefreshPrice = 68,
};
}  // namespace Option

/// Small queries over the settings, the daily stamina windows and the families.
class TableUtil : public Lookup<TableUtil> {
 public:
  /// The setting with that `Option` number; 0 when it is missing.
  static int getOptionalConfig(int number);

  /// The id of the stamina window that is open at that hour, or -1.
  static int getDaliyFetchPhyLeve(int hour);
  /// The id of the next window to open after that hour; 1, tomorrow's first, when none is left.
  static int getDailyFetchPhyNextLevel(int hour);

  /// The family's bonus at that Dan level, per mille; 0 for an unknown family or level.
  static int getFamilyPropertyAddtional(int familyId, int danLevel);
};
