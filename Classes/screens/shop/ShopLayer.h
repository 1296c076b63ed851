#pragma once

#include <array>
#include <vector>

#include "Classes/modules/TradePages.h"
#include "Classes/screens/shop/ShopItem.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/widgets/PagedGrid.h"
#include "cscommon/tables/ShopTables.h"

using SHOPTYPE = Screens::ShopTab;

/// The common shop: five tabs of goods for diamonds, the last of them packs that are claimed free.
class ShopLayer : public LayoutLayer, public ShopPage {
 public:
  static ShopLayer* create(SHOPTYPE tab) { return engine::create<ShopLayer>(tab); }
  bool init(SHOPTYPE tab);

  void showShop(SHOPTYPE tab);
  void setSelectState(SHOPTYPE tab);
  void ChangePackGet(const CommonshopElement& goods) override;

  /// The goods of each tab, by the table's order; rows of any other `type` are in none.
  static std::array<std::vector<CommonshopElement>, 5> goodsByTab(
      const std::vector<CommonshopElement>& rows);

 private:
  struct Tab {
    PagedGrid grid;
    std::vector<CommonshopElement> goods;
    /// Those shown so far, in the order they were made.
    std::vector<ShopItem*> cells;
    bool isFilled = false;
  };

  Tab& tab(SHOPTYPE tab) { return m_tabs[static_cast<size_t>(tab) - 1]; }
  void attachTab(SHOPTYPE shopType);
  void switchTab(SHOPTYPE tab);

  void menuSelectGoodsEvent(SHOPTYPE tab, size_t index);
  void makesure(engine::Node* box);
  void OnClickGet(engine::Node* box);
  void menuCloseEvent();

  std::array<Tab, 5> m_tabs;
  SHOPTYPE m_current = SHOPTYPE::Common;
  int m_selection = -1;
  int m_buyResult = -1;
  engine::Color m_selectedColor;
  engine::Color m_normalColor;
};
