#pragma once

#include "Classes/ui/kit/LayoutLayer.h"

/// Offers stamina for diamonds. Whoever opens it has checked the day's VIP limit.
class BuyPhysicalTipLayer : public LayoutLayer {
 public:
  static BuyPhysicalTipLayer* create() { return engine::create<BuyPhysicalTipLayer>(); }
  bool init();

 private:
  void showOffer();
  void notifyOKEvent();
};
