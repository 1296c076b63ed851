/*
 * Shows the time, description and picture of the activity; its button adds the shop, opened at the
 * pack tab, as a child over this page.
 */
#include "Classes/screens/activity/ActivityVipReward.h"

#include "Classes/ui/Screens.h"

bool ActivityVipReward::init(int type) {
  loadPage(type, "cocosui/huodong_07.json", "dybtn_cls");
  setContent();
  m_layout.onTap("dybut_anniu", [this] { menuCallBack(); });
  return true;
}

void ActivityVipReward::setContent() {
  m_layout.setText("dylab_time", activity().time);
  m_layout.setText("dylab_des", activity().des);
  m_layout.setImage("dyimg_zititupian", activity().pic2);
}

void ActivityVipReward::menuCallBack() { addChild(Screens::shop(Screens::ShopTab::Pack)); }
