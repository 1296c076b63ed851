#pragma once

#include "Classes/ui/servant/ServantProperties.h"
#include "engine/draw/Sprite.h"

/// A sprite that carries a servant's properties.
class HeroSprite : public engine::Sprite, public ServantProperties {
 public:
  static HeroSprite* create(std::string_view fileName = {}) {
    auto* sprite = engine::make<HeroSprite>();
    sprite->setPicture(fileName);
    return sprite;
  }

  /// The servant's name, not the node's.
  using ServantProperties::setName;
};
