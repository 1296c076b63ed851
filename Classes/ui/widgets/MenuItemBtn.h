#pragma once

#include "Classes/ui/widgets/CCMenuItemSpriteSimple.h"

/// The button of the boxes and maps that are built without a layout.
class MenuItemBtn : public CCMenuItemSpriteSimple {
 public:
  static MenuItemBtn* create(std::string_view file, std::function<void()> handler) {
    auto* item = engine::make<MenuItemBtn>();
    item->initWithNormalSprite(file, std::move(handler));
    return item;
  }
};
