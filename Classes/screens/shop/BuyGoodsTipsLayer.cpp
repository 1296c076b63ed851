/*
 * Turns a row of the common shop into the offer that the purchase box shows. Cost and count come
 * from the shop row itself; picture, name and text come from the item or pack table, as the row's
 * type says.
 */
#include "Classes/screens/shop/BuyGoodsTipsLayer.h"

#include "cscommon/lookups/Packs.h"
#include "cscommon/tables/ItemTables.h"

bool BuyGoodsTipsLayer::init(int shopId, CallbackListener listener) {
  build(std::move(listener));
  const CommonshopElement& goods = CommonshopTable::instance()->getCommonshopElement(shopId);
  Offer offer{.cost = goods.diamond_num, .count = goods.item_num};
  if (goods.goodtype == GoodType::Item) {
    const ItemElement& item = ItemTable::instance()->getItemElement(goods.item_id);
    // The values go by position: cost, count, icon, name, description. A row of neither type keeps
    // just its cost and count.
    offer = {offer.cost, offer.count, item.RESOURCES, item.NAME, item.TEXT};
  } else if (goods.goodtype == GoodType::Pack) {
    const PackElement& pack = PackTable::instance()->getPackElement(goods.item_id);
    offer = {offer.cost, offer.count, pack.icon, pack.name, pack.des};
  }
  show(offer);
  return true;
}
