#pragma once

#include "Classes/ui/servant/ServantProperties.h"
#include "engine/widgets/ImageView.h"

/// An image that carries a servant's properties.
class HeroImageView : public engine::ImageView, public ServantProperties {
 public:
  static HeroImageView* create(std::string_view textureName = {}) {
    auto* view = engine::make<HeroImageView>();
    view->load(textureName);
    return view;
  }

  /// The servant's name, not the node's.
  using ServantProperties::setName;
};
