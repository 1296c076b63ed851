#pragma once

#include "Classes/screens/shop/PurchaseBox.h"

/// Asks whether to buy a priced row of the common shop. It only answers; the listener buys.
class BuyGoodsTipsLayer : public PurchaseBox {
 public:
  static BuyGoodsTipsLayer* create(int shopId, CallbackListener listener) {
    return engine::create<BuyGoodsTipsLayer>(shopId, std::move(listener));
  }
  bool init(int shopId, CallbackListener listener);
};
