/*
 * Loads the layout of a tab and stores the activity's type on its button, where a tap handler can
 * read it back.
 */
#include "Classes/screens/activity/ActivityItem.h"

ActivityItem ActivityItem::create(int type) {
  ActivityItem item(Layout::load("cocosui/activityItem.json"), type);
  item.getActivityBtn().setUserData(type);
  return item;
}

void ActivityItem::setActivityNameImg(std::string_view file) const {
  if (auto* image = m_layout.root().find<engine::ImageView>("dyimg_eventname")) image->load(file);
}
