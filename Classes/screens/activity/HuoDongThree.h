#pragma once

#include "Classes/screens/activity/ActivityPage.h"

/// An activity that is only told of: its title, time, description and rules.
class HuoDongThree : public ActivityPage {
 public:
  static HuoDongThree* create(int type) { return engine::create<HuoDongThree>(type); }
  bool init(int type);

 private:
  /// Back to the city.
  static void menuEvent();
};
