#pragma once

#include <array>

#include "Classes/screens/corps/CorpsTabLayer.h"
#include "Classes/ui/boxes/BusyOverlay.h"

/// The shop tab: the five servants that the server offers the player for corps contribution, with
/// the time to the next daily offer.
class CorpShopUI : public CorpsTabLayer {
 public:
  static constexpr int kSlots = 5;

  static CorpShopUI* create() { return engine::create<CorpShopUI>(); }
  bool init();

  void showRotate();
  void hideRotate();
  /// Shows the synced offer of that slot anew, and the contribution.
  void initShopServant(int slot);

 private:
  enum class PurchaseState { Idle, Waiting, Answered };
  static constexpr int kNoSlot = -1;

  PBCorpsShopServantWraper offerOf(int slot) const;
  void showServant(int slot);
  void buy(int slot);
  void updatePurchase();

  std::array<PBCorpsShopServantWraper, kSlots> m_offers;
  std::array<Layout, kSlots> m_rows;
  PurchaseState m_purchaseState = PurchaseState::Idle;
  int m_buying = kNoSlot;
  uint16_t m_purchaseRequest = 0;
  BusyOverlay* m_busy = nullptr;
};
