#pragma once

#include "Classes/ui/kit/LayoutLayer.h"

/// The currency bar: stamina, coins and diamonds, each with a button to buy more. The root scene
/// keeps the one bar, and shows or parks it.
class MainMenuMoney : public LayoutLayer {
 public:
  static MainMenuMoney* create() { return engine::create<MainMenuMoney>(); }
  bool init();

 private:
  void showAmounts();
  void menuBuyDiamondEvent();
  void menuBuyCoinEvent();
  void menuBuyPhyEvent();
  /// If not, the player is told of the limit.
  bool vipAllows(int purchase);
};
