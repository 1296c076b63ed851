/*
 * Fills one cell of the top-up screen from its charge row. The charge id kept by init lets the
 * cell look the same row up again later, when changeText swaps the first tip, LISTDES, for
 * LISTDES1.
 */
#include "Classes/screens/shop/BuyDiamondItemLayer.h"

#include "cscommon/tables/ShopTables.h"

namespace {

// A row with this text has no tip: the label is then emptied, not left with an older text.
constexpr std::string_view kNoTip = "nil";

const ChargeUCElement& chargeOf(int chargeId) {
  return ChargeUCTable::instance()->getChargeUCElement(chargeId);
}

}  // namespace

bool BuyDiamondItemLayer::init(int chargeId) {
  m_chargeId = chargeId;
  loadLayout("cocosui/buy_diamond_item.json");

  const ChargeUCElement& charge = chargeOf(chargeId);
  m_layout.setImage("dyimg_icon", charge.ICON);
  m_layout.setText("dylab_dianond_num", charge.LISTNAME);
  m_layout.setText("dylab_rmb_num", charge.RMB);
  showTip(charge.LISTDES);
  return true;
}

void BuyDiamondItemLayer::changeText() { showTip(chargeOf(m_chargeId).LISTDES1); }

void BuyDiamondItemLayer::showTip(std::string_view text) {
  m_layout.setText("dylab_tips", text == kNoTip ? "" : text);
}
