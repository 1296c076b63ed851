#pragma once

#include "Classes/screens/activity/RewardPage.h"

/// The rewards of reaching levels: each tier can be taken once the player's level reaches its own.
class ActivityUpGradeLayer : public RewardPage {
 public:
  static ActivityUpGradeLayer* create(int type) {
    return engine::create<ActivityUpGradeLayer>(type);
  }
  bool init(int type);

  /// What a tier shows for that level and mask of taken tiers.
  static TierState stateOf(int index, int level, int64_t takenMask);

 private:
  void showItem(const RewardRow& row) const;
  void menuEventCallBack(const RewardRow& row);
};
