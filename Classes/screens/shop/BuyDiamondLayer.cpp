/*
 * Shows the top-up offers in a grid and starts a payment when one is tapped. Results are not
 * delivered to the screen: it polls the player state five times a second for the VIP level and the
 * bought charges, and moves the shared Purchase object on from WaitingForServer to Answered to
 * Idle. The charge tapped last is remembered in between, so that a credited receipt can be tied to
 * its offer.
 */
#include "Classes/screens/shop/BuyDiamondLayer.h"

#include <algorithm>

#include "Classes/net/GameServer.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/screens/shop/Payment.h"
#include "Classes/screens/shop/Purchase.h"
#include "Classes/screens/shop/VipProgress.h"
#include "Classes/screens/shop/VipTeQuanLayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "cscommon/tables/ShopTables.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 0.2f;
constexpr float kPressedScale = 1.01f;
constexpr int kPrivilegesZ = 3000;

constexpr int kLines = 4;
constexpr int kOffersPerLine = 2;
constexpr Size kLineSize{915, 110};

constexpr int kReceiptCredited = 1;
constexpr int kOneTimeStoreCharges[] = {1022743677, 1022744618, 1022745072};

}  // namespace

bool BuyDiamondLayer::init() {
  loadLayout("cocosui/buy_diamond_1.json", TouchPriority::Dialog);
  m_layout.onTap("dybtn_close", [this] { close(); });
  m_layout.onTap("dybtn_vip", [this] { switchToPrivileges(); });
  m_layout.onTap("dybtn_query", [this] { addChild(Screens::storeReceipts()); });

  m_vipLevel = LogicPlayer::instance()->VipLevel;
  showVipMessage();
  showBuyList();
  relabelBoughtOffers();
  every(kPollSeconds, [this] { updateInfo(); });
  return true;
}

void BuyDiamondLayer::showVipMessage() {
  VipProgress::of(*LogicPlayer::instance()).show(m_layout, "dylab_need_diamond");
}

void BuyDiamondLayer::showBuyList() {
  ListView& list = m_layout.list("ListView_buy");
  // The lines are made before any offer, because the table may list positions in any order and
  // each offer needs its row to exist.
  for (int line = 0; line < kLines; ++line) list.append(Panel::create(kLineSize));

  for (const ChargeUCElement& charge : ChargeUCTable::instance()->getAllChargeUCElement()) {
    // Positions count from 1, and the grid holds 4 lines of 2, so rows outside 1 to 8 are not
    // offered here.
    if (charge.POSITION < 1 || charge.POSITION > kLines * kOffersPerLine) continue;
    const int place = charge.POSITION - 1;
    BuyDiamondItemLayer* offer = BuyDiamondItemLayer::create(charge.CHARGEID);
    offer->setX(static_cast<float>(place % kOffersPerLine) * offer->size().width);
    offer->onTouch([this, offer](Widget&, TouchPhase phase) { menuBuyEvent(*offer, phase); });
    list.row(place / kOffersPerLine)->addChild(offer);
    m_offers[charge.POSITION] = offer;
  }
}

void BuyDiamondLayer::relabelBoughtOffers() {
  for (const int chargeId : LogicPlayer::instance()->LimitedPurchaseID) hideUI(chargeId);
}

void BuyDiamondLayer::hideUI(int chargeId) {
  const ChargeElement& charge = ChargeTable::instance()->getChargeElement(chargeId);
  // A bought charge is matched to its offer by position, not by id, as the two come from different
  // tables. Using find keeps a position without an offer from adding a null entry to the map.
  const auto offer = m_offers.find(charge.POSITION);
  if (charge.valid && offer != m_offers.end()) offer->second->changeText();
}

void BuyDiamondLayer::menuBuyEvent(BuyDiamondItemLayer& offer, TouchPhase phase) {
  if (phase == TouchPhase::Moved) return;
  // Each phase other than Began and Moved restores the size, so a touch that ends without a
  // purchase does not leave the offer enlarged; only Ended pays.
  offer.setScale(phase == TouchPhase::Began ? kPressedScale : 1);
  if (phase == TouchPhase::Ended) pay(offer.getItemID());
}

void BuyDiamondLayer::pay(int chargeId) {
  m_pendingCharge = chargeId;
  const ChargeUCElement& charge = ChargeUCTable::instance()->getChargeUCElement(chargeId);
  if (!charge.valid) return;
  const LogicPlayer& player = *LogicPlayer::instance();
  Payment::of(charge, player, player.getServerTime(), GameServer::instance()->getGameServerId())
      .start();
}

void BuyDiamondLayer::switchToPrivileges() {
  // The privileges go to the parent, since this layer closes itself right after and would take a
  // child of its own along.
  parent()->addChild(VipTeQuanLayer::create(VipTeQuanLayer::kFirstPage), kPrivilegesZ);
  close();
}

void BuyDiamondLayer::updateInfo() {
  const int level = LogicPlayer::instance()->VipLevel;
  // Compared before the new level is stored, so one change of level gives one message and not one
  // at every poll.
  if (level != m_vipLevel) GameMainScene::showTips(uiText("gong_xi_nin_cheng_wei_vip", level));
  m_vipLevel = level;
  showVipMessage();
  // An offer must not go on promising a first purchase's bonus once that is used.
  relabelBoughtOffers();
  followStorePurchase();
}

void BuyDiamondLayer::followStorePurchase() {
  using enum Purchase::PurchaseState;
  Purchase& purchase = *Purchase::instance();
  if (purchase.getPurchaseState() == Answered) {
    // This runs one poll after the receipt was handled. Only then is the pending charge forgotten,
    // because showStorePurchaseCredited still needs it in the poll before.
    purchase.setPurchaseState(Idle);
    m_pendingCharge = kNoCharge;
  } else if (purchase.getPurchaseState() == WaitingForServer) {
    const auto request = static_cast<uint16_t>(purchase.getRequestID());
    // The state stays WaitingForServer while the request runs, so the next poll looks again.
    if (WaitRequestLayer::isRequestInProcess(request)) return;
    if (PlayerModule::instance()->popAppleChargeResult() == kReceiptCredited) {
      showStorePurchaseCredited();
    }
    // Set for a refused receipt as well as a credited one; otherwise each later poll would ask for
    // the result again.
    purchase.setPurchaseState(Answered);
  }
}

void BuyDiamondLayer::showStorePurchaseCredited() {
  addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("chong_zhi_cheng_gong")));
  // These charges are relabelled at once, without waiting for the polled list of bought charges to
  // contain them.
  if (std::ranges::count(kOneTimeStoreCharges, m_pendingCharge) > 0) hideUI(m_pendingCharge);
}
