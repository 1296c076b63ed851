#pragma once

#include <initializer_list>
#include <string_view>

#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/Layout.h"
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

/// Every tab of the development screens that leads to a screen of its own.
inline constexpr ScreenLink kDevelopmentLinks[] = {{"dyimg_property", Screens::servantHall},
                                                   {"dyimg_refresh", Screens::growWash},
                                                   {"dyimg_skill", Screens::skillUpgrade},
                                                   {"dyimg_discard", Screens::servantSale},
                                                   {"dyimg_allhero", Screens::handbook}};

/// The level-up and the advance need a servant opened from the hub: on the other development
/// screens their tabs take the tap and do nothing.
inline constexpr std::string_view kInertTabs[] = {"dyimg_update", "dyimg_advanced"};

/// Binds those of the development links to their screens, and the inert tabs to nothing.
inline void linkDevelopmentTabs(const Layout& layout,
                                std::initializer_list<std::string_view> tabs) {
  for (const ScreenLink& link : kDevelopmentLinks) {
    for (const std::string_view tab : tabs) {
      if (tab == link.widget) layout.onTap(tab, [&link] { link.follow(); });
    }
  }
  for (const std::string_view tab : kInertTabs) layout.onTap(tab, [] {});
}
