#pragma once

#include <vector>

#include "Classes/screens/activity/ActivityItem.h"
#include "Classes/screens/activity/ActivityPage.h"
#include "Classes/screens/activity/ActivityRules.h"

/// The activities panel: a tab for each activity, and the page of the one chosen. It opens on the
/// first top-up's pack.
class ActivityMenuLayer : public LayoutLayer {
 public:
  static ActivityMenuLayer* create() { return engine::create<ActivityMenuLayer>(); }
  bool init();

 private:
  void initActivityList();
  void activityBtnCallBack(const engine::Widget& button);
  void setSelectBtn(int type);
  void switchActivityLayer(ActivityType type);
  /// Every page's close button leads back to the city.
  static void menuCloseEvent();

  std::vector<Act01Element> m_activities;
  std::vector<ActivityItem> m_items;
  int m_selectedType = static_cast<int>(ActivityType::FirstRecharge);
  engine::Weak<engine::Node> m_page;
};
