#pragma once

#include "Classes/ui/kit/Layout.h"
#include "engine/widgets/Panel.h"

/// One offer of the top-up screen.
class BuyDiamondItemLayer : public engine::Panel {
 public:
  static constexpr engine::Size kSize{450, 110};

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

  Layout m_layout;
  int m_chargeId = -1;
};
