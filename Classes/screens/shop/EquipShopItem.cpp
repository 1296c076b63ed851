/*
 * Draws one cell of the material shop and keeps whether its goods are sold. A cell starts unsold
 * and unselected; the shop then marks goods sold earlier through setIsBuyed, or, after a purchase,
 * plays the sale effect and calls setIsBuyed with justBought so that the still mark is not drawn
 * over it.
 */
#include "Classes/screens/shop/EquipShopItem.h"

#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/ShopTables.h"
#include "engine/armature/Armature.h"

using namespace engine;

namespace {

/// From the middle of the cell, so that the mark lands across the picture.
constexpr Vec2 kSaleOffset{-30, 30};

}  // namespace

bool EquipShopItem::init(int goodsId) {
  m_goodsId = goodsId;
  loadLayout("cocosui/zbShopItem.json");
  const EighthElement& goods = EighthTable::instance()->getEighthElement(goodsId);
  m_layout.setText("dylab_materialName", goods.NAME);
  m_layout.setImage("img_Material", ItemTable::instance()->getItemElement(goodsId).RESOURCES);
  m_layout.setText("dylab_MaterialNum", goods.NUM);
  // The price of the whole lot, VALUE times NUM, as the confirmation also shows it.
  m_layout.setText("dylab_Cost", goods.VALUE * goods.NUM);
  m_layout.setVisible("dyimg_Buyed", false);
  m_layout.setVisible("dyimg_select", false);
  return true;
}

void EquipShopItem::setIsBuyed(bool bought, bool justBought) {
  m_isBought = bought;
  // Sold goods cannot be chosen again, so the selection frame goes in both cases.
  m_layout.setVisible("dyimg_select", false);
  if (!justBought) m_layout.setVisible("dyimg_Buyed", true);
}

void EquipShopItem::playArmature() {
  Armature* sale = Armature::create("cocosui/sale.ExportJson", "sale");
  sale->setAnchor({0.5f, 0.5f});
  // The holder carries the offset, which leaves the effect itself at its own origin. In a panel of
  // 160 by 204 the holder stands at (50, 132).
  Node* holder = Node::create();
  holder->setPosition(size().center() + kSaleOffset);
  holder->addChild(sale);
  addChild(holder);
  sale->play(0);
}
