/*
 * Wires the box once and fills it for an offer. The layout that build loads is the one show writes
 * to, so build has to come first, and its listener gets the answer of either button.
 */
#include "Classes/screens/shop/PurchaseBox.h"

void PurchaseBox::build(CallbackListener listener) {
  setListener(std::move(listener));
  loadLayout("cocosui/buycomfirm.json", TouchPriority::Dialog);
  m_layout.onTap("dybtn_buy", [this] { menuEventOk(); });
  m_layout.onTap("dybtn_close", [this] { menuEventCancel(); });
}

void PurchaseBox::show(const Offer& offer) {
  m_layout.setText("dylab_costnum", offer.cost);
  m_layout.setText("dylab_materialnum", offer.count);
  m_layout.setImage("dyimg_materialicon", offer.icon);
  m_layout.setText("dylab_materialname", offer.name);
  m_layout.setText("dylab_materialDesc", offer.description);
}
