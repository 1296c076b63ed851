#pragma once

#include <functional>
#include <span>

#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/servant/Roster.h"

/// The window in which the player picks the servant that an advance uses up.
class HeroMaterialLayer : public LayoutLayer {
 public:
  using Listener = std::function<void(const LogicServant& chosen)>;

  /// A choice tells the listener and closes the window.
  static HeroMaterialLayer* create(std::span<const servantInfo> candidates, Listener onChosen) {
    return engine::create<HeroMaterialLayer>(candidates, std::move(onChosen));
  }
  bool init(std::span<const servantInfo> candidates, Listener onChosen);

  static void closeToMainMap();

 private:
  Listener m_onChosen;
};
