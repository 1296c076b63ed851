#pragma once

#include "Classes/ui/kit/LayoutLayer.h"

/// Celebrates the level that the player has just reached, and tells what it opens.
class LevelUpPanel : public LayoutLayer {
 public:
  static LevelUpPanel* create() { return engine::create<LevelUpPanel>(); }
  bool init();

 private:
  void showGains();
  void celebrate();
};
