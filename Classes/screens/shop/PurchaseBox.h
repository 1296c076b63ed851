#pragma once

#include <string_view>

#include "Classes/ui/boxes/UITipLayer.h"

/// The box that asks before goods are bought: their price, picture, name, count and description.
/// "dybtn_buy" answers OK and "dybtn_close" Cancel; the listener buys.
class PurchaseBox : public UITipLayer {
 protected:
  struct Offer {
    int cost = 0;
    int count = 0;
    std::string_view icon;
    std::string_view name;
    std::string_view description;
  };

  void build(CallbackListener listener);
  void show(const Offer& offer);
};
