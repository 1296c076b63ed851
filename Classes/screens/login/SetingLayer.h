#pragma once

#include "Classes/ui/kit/LayoutLayer.h"

/// The settings: the sound switch, and either the switch that remembers the account or, for an
/// anonymous player, the way to bind a named one. A switch is on while its button is bright.
class SetingLayer : public LayoutLayer {
 public:
  static SetingLayer* create() { return engine::create<SetingLayer>(); }
  bool init();

 private:
  void toggleSound();
  void toggleRememberAccount();
  void bindAccount();
  void updateUI();
};
