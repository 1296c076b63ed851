#include "Classes/screens/shop/BuyGoodsTipsLayer.h"

#include "cscommon/lookups/Packs.h"
#include "cscommon/tables/ItemTables.h"

bool BuyGoodsTipsLayer::init(int shopId, CallbackListener listener) {
  setListener(std::move(listener));
  loadLayout("cocosui/buycomfirm.json", TouchPriority::Dialog);
  m_layout.onTap("dybtn_buy", [this] { menuEventOk(); });
  m_layout.onTap("dybtn_close", [this] { menuEventCancel(); });

  const CommonshopElement& goods = CommonshopTable::instance()->getCommonshopElement(shopId);
  m_layout.setText("dylab_costnum", goods.diamond_num);
  m_layout.setText("dylab_materialnum", goods.item_num);
  if (goods.goodtype == GoodType::Item) {
    const ItemElement& item = ItemTable::instance()->getItemElement(goods.item_id);
    describe(item.RESOURCES, item.NAME, item.TEXT);
  } else if (goods.goodtype == GoodType::Pack) {
    const PackElement& pack = PackTable::instance()->getPackElement(goods.item_id);
    describe(pack.icon, pack.name, pack.des);
  }
  return true;
}

void BuyGoodsTipsLayer::describe(std::string_view icon, std::string_view name,
                                 std::string_view description) {
  m_layout.setImage("dyimg_materialicon", icon);
  m_layout.setText("dylab_materialname", name);
  m_layout.setText("dylab_materialDesc", description);
}
