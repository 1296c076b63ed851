#pragma once

#include <vector>

#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/kit/LayoutPanel.h"

/// One of the pedlar's goods: what the player gets and what it costs, with a selection mark.
class GoodWidget : public LayoutPanel {
 public:
  static GoodWidget* create(int shopId) { return engine::create<GoodWidget>(shopId); }
  bool init(int shopId);

  int getGoodID() const { return m_shopId; }
  void setSelectedState(bool selected);
  engine::Widget& touchArea() const { return m_layout.get("dyimg_bg"); }

 private:
  int m_shopId = 0;
};

/// The pedlar of a random map: four goods, one of which the player may exchange once.
class SecretShopLayer : public LayoutLayer {
 public:
  static constexpr float kCloseSeconds = 2;

  static SecretShopLayer* create() { return engine::create<SecretShopLayer>(); }
  bool init();

  /// How much of a currency or an item the player holds.
  static int amountOf(int id);

 private:
  void select(int position);
  void exchange();
  void makesure();

  std::vector<GoodWidget*> m_goods;
  int m_selected = -1;
  bool m_exchanged = false;
  engine::Node* m_shortageTip = nullptr;
};
