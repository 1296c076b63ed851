/*
 * Gathers the price and the rewards of a checkpoint at one difficulty into a single value, so that
 * callers need not know the numbered columns. Coins, experience and drops come from the
 * checkpoint's row, while stamina and the daily limit are options shared by all checkpoints of
 * that difficulty.
 */
#include "cscommon/lookups/CheckpointTerms.h"

#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/WorldTables.h"

CheckpointTerms CheckpointTerms::of(const CheckpointElement& row, Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Simple:
      return {.stamina = TableUtil::getOptionalConfig(Option::SimpleStamina),
              .fightsPerDay = std::nullopt,
              .coins = row.MONEY1,
              .exp = row.EXP1,
              .drops = {{{row.REWARD11, row.REWARDNUM11, row.REWARDRATE11},
                         {row.REWARD12, row.REWARDNUM12, row.REWARDRATE12},
                         {row.REWARD13, row.REWARDNUM13, row.REWARDRATE13},
                         {row.REWARD14, row.REWARDNUM14, row.REWARDRATE14}}}};
    case Difficulty::Normal:
      return {.stamina = TableUtil::getOptionalConfig(Option::NormalStamina),
              .fightsPerDay = TableUtil::getOptionalConfig(Option::NormalAttempts),
              .coins = row.MONEY2,
              .exp = row.EXP2,
              .drops = {{{row.REWARD21, row.REWARDNUM21, row.REWARDRATE21},
                         {row.REWARD22, row.REWARDNUM22, row.REWARDRATE22},
                         {row.REWARD23, row.REWARDNUM23, row.REWARDRATE23},
                         {row.REWARD24, row.REWARDNUM24, row.REWARDRATE24}}}};
    case Difficulty::Elite:
      return {.stamina = TableUtil::getOptionalConfig(Option::EliteStamina),
              .fightsPerDay = TableUtil::getOptionalConfig(Option::EliteAttempts),
              .coins = row.MONEY3,
              .exp = row.EXP3,
              .drops = {{{row.REWARD31, row.REWARDNUM31, row.REWARDRATE31},
                         {row.REWARD32, row.REWARDNUM32, row.REWARDRATE32},
                         {row.REWARD33, row.REWARDNUM33, row.REWARDRATE33},
                         {row.REWARD34, row.REWARDNUM34, row.REWARDRATE34}}}};
  }
  // Reached when a number outside 1-3 was cast to Difficulty. The member defaults then apply: zero
  // costs and pay, no limit, and four drops with id -1.
  return {};
}
