#pragma once

#include "Classes/screens/activity/ActivityPage.h"

/// The packs that VIP levels bring, and the way to the shop's pack tab where they are claimed.
class ActivityVipReward : public ActivityPage {
 public:
  static ActivityVipReward* create(int type) { return engine::create<ActivityVipReward>(type); }
  bool init(int type);

 private:
  void setContent();
  void menuCallBack();
};
