#pragma once

#include <vector>

#include "Classes/screens/activity/RewardPage.h"

/// The rewards of a ranking, of the ladder (type 7) or of diamonds spent (type 8). Its tiers can be
/// taken once the activity is over, by the final place reached. The page reports the tiers taken
/// itself, so it keeps its own copy of them.
class ActivityRank : public RewardPage {
 public:
  static ActivityRank* create(int type) { return engine::create<ActivityRank>(type); }
  bool init(int type);

 private:
  int getActivityDays() const;
  int getActivityRankData() const;
  void setContentBeforeActivityEnd();
  void initItem(const RewardRow& row);
  TierState getActivityCondition(int index) const;
  void getRewardCallBack(const RewardRow& row);

  bool isCompetitive() const;
  std::vector<int>& takenCopy() { return isCompetitive() ? m_competitiveTaken : m_consumeTaken; }

  int m_days = 0;
  std::vector<int> m_competitiveTaken;
  std::vector<int> m_consumeTaken;
  std::vector<int> m_indexes;
};
