#pragma once

#include "Classes/ui/kit/LayoutLayer.h"

/// Offers coins for diamonds. Whoever opens it has checked the day's VIP limit.
class BuyCoinTipLayer : public LayoutLayer {
 public:
  static BuyCoinTipLayer* create() { return engine::create<BuyCoinTipLayer>(); }
  bool init();

 private:
  void buy();
};
