#pragma once

#include "Classes/ui/kit/LayoutPanel.h"
#include "Classes/ui/widgets/PagedGrid.h"

/// One goods of the material shop: the item, how many come in it and what they cost, and whether
/// it has been bought.
class EquipShopItem : public LayoutPanel {
 public:
  static EquipShopItem* create(int goodsId) { return engine::create<EquipShopItem>(goodsId); }
  bool init(int goodsId);

  int getItemId() const { return m_goodsId; }
  engine::ImageView& getBgImg() const { return m_layout.image("dyimg_bg"); }
  bool getIsBuyed() const { return m_isBought; }
  void setSelectedState(bool selected) { m_layout.setVisible("dyimg_select", selected); }
  /// A goods bought just now keeps the last frame of its sale effect instead of the sold mark.
  void setIsBuyed(bool bought, bool justBought);
  /// The effect of a sale, which ends on the sold mark.
  void playArmature();
  /// Goods of this shop are never claimed.
  void SetGet() {}

  PagedGrid::Cell asCell() { return {.root = this, .touchArea = &getBgImg()}; }

 private:
  int m_goodsId = -1;
  bool m_isBought = false;
};
