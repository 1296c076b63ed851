#pragma once

#include "Classes/ui/kit/TouchPriority.h"
#include "engine/Layer.h"

/// Takes every touch ahead of the menus, does nothing with it and lets it go on.
class MenuMaskLayer : public engine::Layer {
 public:
  static MenuMaskLayer* create() { return engine::make<MenuMaskLayer>(); }

  MenuMaskLayer() {
    setTouchEnabled(true);
    setTouchPriority(TouchPriority::Lookout);
    setSwallowsTouches(false);
  }

  bool onTouchBegan(const engine::Touch&) override { return true; }
};
