#pragma once

#include <map>

#include "Classes/screens/shop/BuyDiamondItemLayer.h"
#include "Classes/ui/kit/LayoutLayer.h"

/// The top-up: the way to the next VIP level, and the offers of diamonds for real money.
class BuyDiamondLayer : public LayoutLayer {
 public:
  static BuyDiamondLayer* create() { return engine::create<BuyDiamondLayer>(); }
  bool init();

 private:
  static constexpr int kNoCharge = -1;

  void showVipMessage();
  void showBuyList();
  void relabelBoughtOffers();
  /// Relabels the offer in the place of a charge that has been bought.
  void hideUI(int chargeId);

  void menuBuyEvent(BuyDiamondItemLayer& offer, engine::TouchPhase phase);
  void pay(int chargeId);
  void switchToPrivileges();

  void updateInfo();
  void followStorePurchase();
  void showStorePurchaseCredited();

  /// By position; of offers that share one, the last, which covers the others.
  std::map<int, BuyDiamondItemLayer*> m_offers;
  int m_vipLevel = 0;
  int m_pendingCharge = kNoCharge;
};
