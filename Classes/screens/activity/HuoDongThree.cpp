/*
 * Fills a read-only activity page from its activity's texts and title picture; the one control it
 * sets up, the close button, makes the hub the active screen again.
 */
#include "Classes/screens/activity/HuoDongThree.h"

#include "Classes/ui/Screens.h"
#include "Classes/ui/root/GameMainScene.h"

bool HuoDongThree::init(int type) {
  loadPage(type, "cocosui/huodong_04.json", "dybtn_cls", TouchPriority::Window);
  m_layout.setImage("dyimg_title", activity().pic1);
  m_layout.setText("dylab_time", activity().time);
  m_layout.setText("dylab_rule", activity().rule);
  m_layout.setText("dylab_des", activity().des);
  getCloseBtn().onTap(&HuoDongThree::menuEvent);
  return true;
}

void HuoDongThree::menuEvent() { GameMainScene::switchActiveLayer(Screens::hub()); }
