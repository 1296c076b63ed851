#pragma once

#include "Classes/ui/kit/LayoutPanel.h"
#include "Classes/ui/widgets/PagedGrid.h"

/// One goods of the common shop: its picture, name, count and price, or the condition of a free
/// pack, and the mark of a pack that has been claimed.
class ShopItem : public LayoutPanel {
 public:
  static ShopItem* create(int shopId) { return engine::create<ShopItem>(shopId); }
  bool init(int shopId);

  int getGoodsID() const { return m_goodsId; }
  void setSelectedState(bool selected) { m_layout.setVisible("dyimg_selected", selected); }
  void SetGet() { m_layout.setVisible("dyimg_get", true); }

  /// For a grid that shows its selection, or none.
  PagedGrid::Cell asCell(bool showsSelection);

 private:
  void showPack(int packId, bool isFree);

  int m_goodsId = -1;
};
