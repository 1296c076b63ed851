#pragma once

#include <functional>

#include "Classes/player/LogicServant.h"
#include "engine/widgets/ImageView.h"

/// One servant in the list of those that an advance could use up.
class HeroMaterialItem : public engine::ImageView {
 public:
  static HeroMaterialItem* create(const LogicServant& servant, std::function<void()> onChosen) {
    return engine::create<HeroMaterialItem>(servant, std::move(onChosen));
  }
  bool init(const LogicServant& servant, std::function<void()> onChosen);
};
