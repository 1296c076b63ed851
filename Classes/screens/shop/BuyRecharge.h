#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Classes/player/ReceiptScreen.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/protocol/SyncedValues.h"

/// The store receipts whose check failed, each with its time and a button that sends it again.
class BuyRecharge : public LayoutLayer, public ReceiptScreen {
 public:
  using Receipts = decltype(SyncedValues::WaitAppleCheckItemList);

  static BuyRecharge* create(int unused = 0) { return engine::create<BuyRecharge>(unused); }
  bool init(int unused);

  /// "2014:3:5:7:8:9": the local date and time without leading zeros.
  static std::string timeText(int64_t time);

  void showAppleChargeList(const Receipts& receipts);
  void removeFromAppleChargeList(std::string_view receipt) override;

 private:
  void menuBtnEvent(size_t index);
  /// After a retry whose answer a cut link took: the list and the outcome as the player state has
  /// them.
  void showLostRetry(std::string_view receipt);
  void menuCloseEvent();

  Receipts m_receipts;
};
