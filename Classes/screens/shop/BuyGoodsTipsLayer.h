#pragma once

#include "Classes/ui/boxes/UITipLayer.h"

/// Asks whether to buy a priced row of the common shop. It only answers; the listener buys.
class BuyGoodsTipsLayer : public UITipLayer {
 public:
  static BuyGoodsTipsLayer* create(int shopId, CallbackListener listener) {
    return engine::create<BuyGoodsTipsLayer>(shopId, std::move(listener));
  }
  bool init(int shopId, CallbackListener listener);

 private:
  void describe(std::string_view icon, std::string_view name, std::string_view description);
};
