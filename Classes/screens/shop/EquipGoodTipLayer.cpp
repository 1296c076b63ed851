/*
 * Builds the purchase box for goods of the material shop. One id finds both the price row and the
 * item, and the cost is for the whole lot: 10 pieces at 5 each are offered for 50.
 */
#include "Classes/screens/shop/EquipGoodTipLayer.h"

#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/ShopTables.h"

bool EquipGoodTipLayer::init(int goodsId, CallbackListener listener) {
  build(std::move(listener));
  const EighthElement& goods = EighthTable::instance()->getEighthElement(goodsId);
  const ItemElement& item = ItemTable::instance()->getItemElement(goodsId);
  show({.cost = goods.VALUE * goods.NUM,
        .count = goods.NUM,
        .icon = item.RESOURCES,
        .name = item.NAME,
        .description = item.TEXT});
  return true;
}
