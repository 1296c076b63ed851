/*
 * Closes the board, first calling isSetVisible on a parent guide layer if a login opened the
 * board.
 */
#include "Classes/screens/activity/GreetingBoard.h"

#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "Classes/ui/root/GameMainScene.h"

void GreetingBoard::leave() {
  auto* hub = dynamic_cast<UIBaseGuideLayer*>(parent());
  if (hub && m_opener == Screens::OpenedBy::Login) hub->isSetVisible();
  GameMainScene::hideTips();
  close();
}
