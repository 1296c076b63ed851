#pragma once

#include "Classes/screens/shop/PurchaseBox.h"

/// Asks whether to buy goods of the material shop. It only answers; the listener buys.
class EquipGoodTipLayer : public PurchaseBox {
 public:
  static EquipGoodTipLayer* create(int goodsId, CallbackListener listener) {
    return engine::create<EquipGoodTipLayer>(goodsId, std::move(listener));
  }
  bool init(int goodsId, CallbackListener listener);
};
