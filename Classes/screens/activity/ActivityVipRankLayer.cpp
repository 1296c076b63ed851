/*
 * Fills a page that just informs: the pictures, time and description of the activity, and its
 * tiers' conditions joined into one text of rules.
 */
#include "Classes/screens/activity/ActivityVipRankLayer.h"

#include "Classes/screens/activity/ActivityRules.h"

bool ActivityVipRankLayer::init(int type) {
  loadPage(type, "cocosui/huodong_05.json", "dybtn_close");
  m_layout.setImage("dyimg_title", activity().pic2);
  m_layout.setImage("img_right", activity().pic3);
  m_layout.setText("dylab_time", activity().time);
  m_layout.setText("dylab_des", activity().des);
  m_layout.setText("dylab_rules", ActivityRules::rulesText(type));
  return true;
}
