#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Classes/screens/shop/EquipShopItem.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/widgets/PagedGrid.h"

/// The equipment hub's shop: twelve materials for diamonds, each to be bought once. They renew at
/// each half hour, and on request: free while the player has a free refresh, else for a price.
class EquipmentShopLayer : public LayoutLayer {
 public:
  static EquipmentShopLayer* create() { return engine::create<EquipmentShopLayer>(); }
  bool init();

  /// Empties the shop and asks for new goods: `type` 1 for a new half hour, 2 at the player's
  /// request.
  /// The refresh request's sequence number.
  int refreshedList(int type);
  /// Asks for new goods when they are due, else shows those the player holds.
  void isNeedRefreash();
  void updateTime();
  void showShopItems();

 private:
  enum class State { Idle = 0, Refreshing = 1, Buying = 3 };

  void renewIfDue();
  void showSyncedGoods();
  void followRefresh(uint16_t request);
  void followPurchase(uint16_t request);

  /// The refresh request's sequence number, or 0 when nothing was sent.
  int menuRefreash();
  void menuSelectRuneEvent(size_t cell);
  void makesure(engine::Node* box);
  void switchToEquipmentLayer();
  void menuCloseEvent();

  PagedGrid m_grid;
  std::vector<long long> m_goods;
  /// Those of the goods that the tables know, in the order of the goods.
  std::vector<EquipShopItem*> m_cells;
  std::optional<size_t> m_selected;
  int m_selectedGoods = -1;
  State m_state = State::Idle;
  /// The requests being followed; 0 for none.
  uint16_t m_refreshRequest = 0;
  uint16_t m_purchaseRequest = 0;
  bool m_isConfirming = false;
  /// The slot for which the half hour's refresh has been asked, so that it is asked once.
  std::optional<int64_t> m_renewedSlot;
};
