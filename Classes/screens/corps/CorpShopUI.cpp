/*
 * Sells servants for corps contribution, one row to each slot, and follows a purchase until its
 * row shows the new offer. init builds the rows and starts a timer that runs on through all
 * states. buy checks the offer, sends the request and sets Waiting; updatePurchase then redraws
 * the slot named by m_buying, passes through Answered and returns to Idle. m_offers keeps the
 * offers as they were last shown, and buy works from it, so row and offer must be renewed
 * together.
 */
#include "Classes/screens/corps/CorpShopUI.h"

#include "Classes/modules/CorpsModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/corps/CorpsRules.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "engine/Files.h"
#include "engine/draw/Particles.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 1;
constexpr int kFigureTag = 0;
constexpr int kFormerFigureTag = 1;
constexpr int kFigureZ = 10000;
constexpr int kSparksZ = 10002;
/// The height of the figure's feet; it stands in the middle of its row.
constexpr float kFigureFeet = 160;
constexpr float kFigureScale = 0.7f;
constexpr int kBoxZ = 100000;
constexpr auto kRowLayout = "cocosui/juntuan_shangdian _liebiao.json";

LogicPlayer& player() { return *LogicPlayer::instance(); }

}  // namespace

bool CorpShopUI::init() {
  loadLayout("cocosui/juntuan_shangdian .json");
  m_buying = kNoSlot;
  m_busy = BusyOverlay::createOn(m_layout.root());

  ListView& list = m_layout.list("dylv_mylistview");
  for (int slot = 0; slot < kSlots; ++slot) {
    // Has to be set before showServant, which reads the offer from m_offers.
    m_offers[slot] = offerOf(slot);
    m_rows[slot] = Layout::load(kRowLayout);
    Widget& row = m_rows[slot].root();
    // The offers stand side by side, each in a container of its own size.
    Panel* container = Panel::create(row.size());
    container->addChild(&row);
    list.append(container);
    Node* sparks = Particles::create("cocosui/yingling.plist");
    sparks->setPosition({row.size().width / 2, kFigureFeet});
    row.addChild(sparks, kSparksZ);
    // The handler captures the slot number and not the offer, so it sells what the slot holds at
    // the time of the tap.
    m_rows[slot].onTap("dybtn_get", [this, slot] { buy(slot); });
    m_rows[slot].get("dybtn_get").setUserData(slot);
    showServant(slot);
  }
  m_layout.setText("dylab_contself", player().CorpsContribute);
  // The time is written once, when the screen is built; the timer below does not renew it.
  m_layout.setText("dylab_time", CorpsRules::timeToRefresh(player().getServerTime()));

  bindTab("dyimg_member", Tab::Members);
  bindTab("dyimg_science", Tab::Science);
  bindTab("dyimg_apply", Tab::Requests);
  bindClose("dybtn_close");
  m_purchaseState = PurchaseState::Idle;
  hideRotate();
  every(kPollSeconds, [this] { updatePurchase(); });
  return true;
}

// Slots beyond the player's list get a default offer: with two offers, slot 2 is filled with one.
// The screen can thus show its fixed number of rows for a shorter list.
PBCorpsShopServantWraper CorpShopUI::offerOf(int slot) const {
  const auto& offers = player().CorpsShopServants;
  return slot < std::ssize(offers) ? offers[slot] : PBCorpsShopServantWraper{};
}

void CorpShopUI::showServant(int slot) {
  const Layout& card = m_rows[slot];
  Widget& row = card.root();
  const PBCorpsShopServantWraper& offer = m_offers[slot];
  const HeroElement& hero = ServantLook::heroOf(offer.ServantTypeId);
  // Without an offer both texts are set to empty, which also wipes what an earlier offer left in a
  // row that is drawn again.
  const bool offered = offer.ServantTypeId != -1 && hero.valid;
  card.setText("dylab_name", offered ? hero.NAME : std::string());
  card.setText("dylab_contribute", offered ? std::to_string(offer.Price) : std::string());
  if (!offered) return;
  const ModelElement& model = ServantLook::modelOf(offer.ServantTypeId);
  // A servant without a model or without its exported file keeps its name and price and simply has
  // no figure.
  if (model.MODEL.empty() || !Files::exists(ModelStage::exportFile(model))) return;
  if (Armature* figure = ModelStage::createFigure(model)) {
    figure->setPosition({row.size().width / 2, kFigureFeet});
    figure->setScale(kFigureScale);
    figure->setTag(kFigureTag);
    row.addChild(figure, kFigureZ);
  }
}

// Redraws one slot from the player's current data. The old figure goes first, then the offer is
// renewed, and showServant draws from it.
void CorpShopUI::initShopServant(int slot) {
  m_layout.setText("dylab_contself", player().CorpsContribute);
  Widget& row = m_rows[slot].root();
  if (Node* figure = row.childByTag(kFigureTag)) {
    // Gives the old figure another tag before its removal, so a search for kFigureTag can only
    // meet the new one.
    figure->setTag(kFormerFigureTag);
    figure->removeFromParent();
  }
  m_offers[slot] = offerOf(slot);
  showServant(slot);
}

void CorpShopUI::buy(int slot) {
  const PBCorpsShopServantWraper& offer = m_offers[slot];
  // A contribution equal to the price is enough.
  if (player().CorpsContribute < offer.Price) {
    addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("suo_xv_jun_tuan_gong_xian_bu_zu")),
             kBoxZ);
    return;
  }
  if (CorpsModule::instance()->getReplyResult() == CorpsModule::kRemoved) {
    showRemoved();
    hideRotate();
    return;
  }
  // An empty slot, or one that names no servant of the tables, has nothing to sell.
  if (offer.ServantTypeId == -1 || !ServantLook::heroOf(offer.ServantTypeId).valid) return;
  showRotate();
  // The slot is remembered because the answer is noticed later, in updatePurchase, which has no
  // other link to the tapped row.
  m_buying = slot;
  m_purchaseRequest = CorpsModule::instance()->requestCorpsBuyServant(offer.ServantTypeId);
  m_purchaseState = PurchaseState::Waiting;
}

void CorpShopUI::updatePurchase() {
  if (m_purchaseState == PurchaseState::Waiting) {
    if (WaitRequestLayer::isRequestInProcess(m_purchaseRequest)) return;
    // The row is drawn again whatever the answer was: after a refusal the player's data still
    // holds the old offer, and the same servant appears.
    if (m_buying != kNoSlot) initShopServant(m_buying);
    m_purchaseState = PurchaseState::Answered;
  } else if (m_purchaseState == PurchaseState::Answered) {
    // The overlay goes one tick after the redraw, so with a poll of one second it covers the new
    // row for about that long.
    m_purchaseState = PurchaseState::Idle;
    hideRotate();
  }
}

void CorpShopUI::showRotate() {
  m_busy->setEnabled(true);
  m_busy->setVisible(true);
}

void CorpShopUI::hideRotate() {
  m_busy->setEnabled(false);
  m_busy->setVisible(false);
}
