/*
 * Lists the level-up tiers and lets the player claim those reached. The state of a tier comes from
 * the player's level and a bit mask of taken tiers, which is read afresh each time a row is shown
 * and again after the server's answer.
 */
#include "Classes/screens/activity/ActivityUpGradeLayer.h"

#include "Classes/modules/SpellModule.h"
#include "Classes/player/LogicPlayer.h"

bool ActivityUpGradeLayer::init(int type) {
  loadRewards(type);
  listTiers([this](const RewardRow& row) {
    showItem(row);
    row.onTake([this, &row] { menuEventCallBack(row); });
  });
  return true;
}

// The level is tested before the mask. At level 30, tier 20 is taken if bit 20 is set and can be
// taken if not; tier 40 is out of reach either way.
TierState ActivityUpGradeLayer::stateOf(int index, int level, int64_t takenMask) {
  if (level < index) return TierState::OutOfReach;
  return ActivityRules::isLevelTierTaken(takenMask, index) ? TierState::Taken : TierState::CanTake;
}

void ActivityUpGradeLayer::showItem(const RewardRow& row) const {
  const LogicPlayer& player = *LogicPlayer::instance();
  const TierState state = stateOf(row.tier().index, player.PlayerLevel, player.LevelUpReward);
  row.show(state);
  if (state == TierState::Taken) row.freeze();
}

void ActivityUpGradeLayer::menuEventCallBack(const RewardRow& row) {
  // The tier is announced once the server has marked it taken; until then it takes no touch.
  row.freeze();
  // The answer comes later and the row is captured by reference, so the row must still exist then.
  whenAnswered(SpellModule::instance()->requestGetActivityReward(row.tier().reward_id), [this,
                                                                                         &row] {
    if (ActivityRules::isLevelTierTaken(LogicPlayer::instance()->LevelUpReward, row.tier().index)) {
      row.announceAndMark();
    } else {
      showItem(row);
    }
  });
}
