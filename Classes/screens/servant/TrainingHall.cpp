/*
 * Creates the hall's screens and makes layout widgets switch the active layer to them. A tab
 * carries a function instead of a node, so its screen is built only when tapped.
 */
#include "Classes/screens/servant/TrainingHall.h"

#include "Classes/screens/servant/ForgetSkillUILayer.h"
#include "Classes/screens/servant/HeroSkillTrain.h"
#include "Classes/screens/servant/ServantUpLevelUILayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"

namespace TrainingHall {

engine::Node* training() { return HeroSkillTrain::create(); }

engine::Node* forgetting() { return ForgetSkillUILayer::create(); }

engine::Node* feeding() { return ServantUpLevelUILayer::create(); }

void link(const Layout& layout, std::initializer_list<Tab> tabs) {
  for (const Tab& tab : tabs) {
    layout.get(tab.widget).setTouchable(true);
    // The function pointer is copied into the handler, because the list of tabs no longer exists
    // when the tap comes.
    layout.onTap(tab.widget, [screen = tab.screen] { GameMainScene::switchActiveLayer(screen()); });
  }
}

void leave() { GameMainScene::switchActiveLayer(Screens::hub()); }

}  // namespace TrainingHall
