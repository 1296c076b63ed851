#pragma once

struct CommonshopElement;

/// The open shop screen, as `TradeModule` sees it.
class ShopPage {
 public:
  virtual ~ShopPage() = default;

  /// The pack of that row has been bought or claimed.
  virtual void ChangePackGet(const CommonshopElement& goods) = 0;
};

/// The hub's menu, as `TradeModule` sees it.
class MainMenuPage {
 public:
  virtual ~MainMenuPage() = default;

  /// Called with false once the first top-up's pack has been claimed.
  virtual void ShowBtnFirstRecharged(bool show) = 0;
};
