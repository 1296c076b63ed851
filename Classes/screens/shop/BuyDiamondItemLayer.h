#pragma once

#include "Classes/ui/kit/LayoutPanel.h"

/// One offer of the top-up screen.
class BuyDiamondItemLayer : public LayoutPanel {
 public:
  static BuyDiamondItemLayer* create(int chargeId) {
    return engine::create<BuyDiamondItemLayer>(chargeId);
  }
  bool init(int chargeId);

  int getItemID() const { return m_chargeId; }
  /// Shows the tip for an offer that has been bought.
  void changeText();
  void setShowTip(bool show) { m_layout.setEnabled("dylab_tips", show); }

 private:
  void showTip(std::string_view text);

  int m_chargeId = -1;
};
