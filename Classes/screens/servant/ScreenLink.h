#pragma once

#include <string_view>

#include "Classes/ui/Screens.h"
#include "Classes/ui/root/GameMainScene.h"

/// A tab or button of a servant screen that replaces the screen with another.
struct ScreenLink {
  std::string_view widget;
  engine::Node* (*screen)();

  void follow() const { GameMainScene::switchActiveLayer(screen()); }
};

/// The tabs by which the player leaves the level-up and the advance.
inline constexpr ScreenLink kDevelopmentTabs[] = {{"dyimg_property", Screens::servantHall},
                                                  {"dyimg_refresh", Screens::growWash},
                                                  {"dyimg_skill", Screens::skillUpgrade},
                                                  {"dyimg_discard", Screens::servantSale}};
