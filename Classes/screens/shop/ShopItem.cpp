/*
 * Builds one shop cell from its table row, then lets the goods type decide the picture, the name
 * and whether a condition or a price is seen. A grid receives the finished widget through asCell,
 * and the claimed mark can still be switched on later.
 */
#include "Classes/screens/shop/ShopItem.h"

#include "Classes/modules/TradeModule.h"
#include "cscommon/lookups/Packs.h"
#include "cscommon/tables/ItemTables.h"

namespace {

constexpr int kLowestPrice = 1;

}  // namespace

bool ShopItem::init(int shopId) {
  m_goodsId = shopId;
  loadLayout("cocosui/commonshopwidget.json");
  m_layout.get("dyimg_bg").setUserData(shopId);

  const CommonshopElement& goods = CommonshopTable::instance()->getCommonshopElement(shopId);
  m_layout.setText("dylab_diamondcost", goods.diamond_num);
  m_layout.setText("dylab_materialnub", goods.item_num);
  m_layout.setVisible("dyimg_selected", false);
  m_layout.setVisible("dyimg_get", false);
  if (goods.goodtype == GoodType::Item) {
    const ItemElement& item = ItemTable::instance()->getItemElement(goods.item_id);
    m_layout.setImage("dyimg_material", item.RESOURCES);
    m_layout.setText("dylab_materialName", item.NAME);
    m_layout.setVisible("dylab_condition", false);
  } else if (goods.goodtype == GoodType::Pack) {
    // The item_id column holds a pack id here. A diamond_num of 0 is below 1 and makes the pack
    // free, while 1 is already a price.
    showPack(goods.item_id, goods.diamond_num < kLowestPrice);
  }
  return true;
}

void ShopItem::showPack(int packId, bool isFree) {
  const PackElement& pack = PackTable::instance()->getPackElement(packId);
  m_layout.setImage("dyimg_material", pack.icon);
  m_layout.setText("dylab_materialName", pack.name);
  m_layout.setVisible("dyimg_get", TradeModule::instance()->IsGet(packId));
  m_layout.setVisible("dylab_condition", isFree);
  // A pack with a price stops here and keeps its cost widgets.
  if (!isFree) return;
  m_layout.setText("dylab_condition", pack.condition);
  for (const auto* price : {"dylab_diamondcost", "Label_39_0", "dyimg_diamond"}) {
    m_layout.setVisible(price, false);
  }
}

PagedGrid::Cell ShopItem::asCell(bool showsSelection) {
  // A null mark tells the grid that this cell has no selection to show.
  return {.root = this,
          .touchArea = &m_layout.get("dyimg_bg"),
          .mark = showsSelection ? &m_layout.get("dyimg_selected") : nullptr};
}
