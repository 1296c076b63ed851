#pragma once

#include <cstdint>
#include <vector>

#include "Classes/framework/IModule.h"
#include "cscommon/protocol/Replies.h"

/// Forges and strengthens the pieces of equipment, and refreshes and buys the goods of the
/// material shop. It checks nothing: the screens do, and the server decides. The new state of the
/// servants, items and money comes back through the player state.
class EquipmentModule : public Module<EquipmentModule> {
 public:
  /// In a kept error: no reply waits.
  static constexpr int kNoReply = -1;

  ErrorCode initialize() override;

  /// `property` is the stat kind to favour, 1 life to 7 dodge. Returns the request's number.
  uint16_t requestEquipmentForge(int servantIndex, int slot, int property);
  /// `materialType` 0 pays with the piece's strengthening material, 1 with copies of the slot's
  /// own item. Returns the request's number.
  uint16_t requestEquipmentStrengthen(int servantIndex, int slot, int materialType);
  /// `type` 1 for the refresh of a new half hour, 2 for one that the player asks for. Returns the
  /// request's number, so that a screen can tell a refused refresh from one still on its way.
  uint16_t requestEquipmentRefreshShop(int type);
  /// Returns the request's number.
  uint16_t requestEquipmentBuyShopItems(int goodsId);

  /// Hands over the goods of a refresh that succeeded, once: the goods id in the high 32 bits of
  /// each entry, the number still to be had in the low ones. A refused refresh is never handed
  /// over.
  bool popRefreshShopItems(std::vector<long long>& goods, int& error);
  /// Hands over the error of the last purchase, 0 for none, once.
  bool popBuyShopItems(int& error);
  /// What the last purchase bought, or -1.
  int boughtGoodsId() const { return m_boughtGoodsId; }

  ErrorCode msgEquipmentShopRefreshShop(const SCDynamicShopRefreshWraper& reply);
  ErrorCode msgEquipmentBuyShopItem(const SCDynamicShopBuyWraper& reply);
  ErrorCode msgEquipmentStrengthenResult(const SCEquipmentStrengthenResultWraper& reply);

 private:
  int m_refreshError = kNoReply;
  std::vector<long long> m_refreshGoods;
  int m_buyError = kNoReply;
  int m_boughtGoodsId = -1;
};
