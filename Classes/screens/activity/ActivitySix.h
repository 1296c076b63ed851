#pragma once

#include "Classes/screens/activity/ActivityPage.h"
#include "Classes/screens/activity/DesriptionTips.h"

/// The servant of the limited-time summons: its pictures, its three skills with a tip each while
/// pressed, and the way to the summoning hall.
class ActivitySix : public ActivityPage {
 public:
  static ActivitySix* create(int type) { return engine::create<ActivitySix>(type); }
  bool init(int type);

 private:
  void setContent();
  static void menuCallBack();
  /// `skill` counts from 1.
  void menuImgCallBack(int skill, engine::Widget& icon, engine::TouchPhase phase);
  void createTips(DesriptionTips::ItemType kind, int id);
  void dropTip();

  engine::Weak<engine::Widget> m_touched;
  engine::Weak<DesriptionTips> m_tip;
};
