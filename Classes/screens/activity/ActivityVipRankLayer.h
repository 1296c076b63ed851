#pragma once

#include "Classes/screens/activity/ActivityPage.h"

/// The ranking of patrons by VIP level: what each place wins, as rules.
class ActivityVipRankLayer : public ActivityPage {
 public:
  static ActivityVipRankLayer* create(int type) {
    return engine::create<ActivityVipRankLayer>(type);
  }
  bool init(int type);
};
