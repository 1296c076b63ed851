#pragma once

#include <string_view>

/// The screen that lists the store receipts whose check failed, as `PlayerModule` sees it.
class ReceiptScreen {
 public:
  virtual ~ReceiptScreen() = default;

  /// The server has credited the receipt after all.
  virtual void removeFromAppleChargeList(std::string_view receipt) = 0;
};
