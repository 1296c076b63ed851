/*
 * Runs the material shop as a small state machine: Idle shows goods, Refreshing waits for new ones
 * and Buying waits for a purchase. Goods arrive as packed entries, either from a refresh reply or
 * from the synced player state, and showShopItems rebuilds the cells from them. A tap leads
 * through the confirmation to makesure and then to the purchase request. A frame timer updates the
 * countdown and starts the half hour's refresh, which has to wait until the shop is idle with no
 * confirmation open.
 */
#include "Classes/screens/shop/EquipmentShopLayer.h"

#include "Classes/modules/EquipmentModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/shop/EquipGoodTipLayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/goods/Countdown.h"
#include "Classes/ui/goods/DiamondCheck.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/lookups/MaterialShop.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/ShopTables.h"

using namespace engine;
using MaterialShop::Goods;

namespace {

constexpr Size kCellSize{160, 204};
constexpr int kConfirmationZ = 20;

enum RefreshType { kEachHalfHour = 1, kAsked = 2 };

const LogicPlayer& player() { return *LogicPlayer::instance(); }
int64_t now() { return player().getServerTime(); }

bool areGoodsDue() {
  return MaterialShop::isDue(player().FirstShopRefreshTime, player().LastShopRefreshTime, now());
}

int refreshPrice() { return TableUtil::getOptionalConfig(Option::MaterialShopRefreshPrice); }

bool hasFreeRefresh() { return player().FreeShopRefreshTimes > 0; }

// The price of the whole lot, worked out as the cell and the confirmation do, so the check matches
// what the player saw.
int costOf(int goodsId) {
  const EighthElement& goods = EighthTable::instance()->getEighthElement(goodsId);
  return goods.VALUE * goods.NUM;
}

}  // namespace

bool EquipmentShopLayer::init() {
  loadLayout("cocosui/zb_8.json");
  m_layout.onTap("dybtn_Equipment", [this] { switchToEquipmentLayer(); });
  onPaidTap(m_layout, "dybtn_sx", [this] { return menuRefreash(); });
  m_layout.onTap("dybtn_quit", [this] { menuCloseEvent(); });
  m_layout.setText("dy_shijian", "");
  m_layout.setText("dylab_costNum", "0");

  ListView& list = m_layout.list("dylv_shopList");
  m_grid.attach(list, {PagedGrid::columnsOf(list), MaterialShop::kGoodsOnSale, kCellSize},
                [this](size_t cell) { menuSelectRuneEvent(cell); });
  // Comes after the grid is attached, since goods the player already holds are shown at once, and
  // before the frame timer, so that the slot asked for here is already noted when renewIfDue first
  // runs.
  isNeedRefreash();
  everyFrame([this] { updateTime(); });
  return true;
}

void EquipmentShopLayer::isNeedRefreash() {
  m_goods.clear();
  if (areGoodsDue()) {
    // Noted here too, or renewIfDue would ask a second time for the same slot if the goods still
    // count as due after the answer.
    m_renewedSlot = MaterialShop::slotOf(now(), player().FirstShopRefreshTime);
    m_state = State::Refreshing;
    followRefresh(EquipmentModule::instance()->requestEquipmentRefreshShop(kEachHalfHour));
  } else {
    m_state = State::Idle;
    showSyncedGoods();
  }
}

void EquipmentShopLayer::updateTime() {
  m_layout.setText("dylab_costNum", hasFreeRefresh() ? 0 : refreshPrice());
  // Seconds since the current slot began. With a slot of 1800 seconds and 600 gone, the countdown
  // shows the remaining 1200.
  const int64_t intoSlot = MaterialShop::secondsIntoSlot(player().FirstShopRefreshTime, now());
  // In a slot's first second, and before the base, the countdown keeps its text.
  if (intoSlot >= 1) {
    m_layout.setText("dy_shijian",
                     Countdown::inMinutes(static_cast<int>(MaterialShop::kSlotSeconds - intoSlot)));
  }
  renewIfDue();
}

void EquipmentShopLayer::renewIfDue() {
  // Once a slot, and never under an open confirmation or a purchase on its way, whose cell
  // would go.
  if (m_state != State::Idle || m_isConfirming || !areGoodsDue()) return;
  const int64_t slot = MaterialShop::slotOf(now(), player().FirstShopRefreshTime);
  if (m_renewedSlot == slot) return;
  // Stored before the request goes out, so a refused or lost refresh is not repeated at every
  // frame; the next automatic attempt comes with the next slot.
  m_renewedSlot = slot;
  refreshedList(kEachHalfHour);
}

int EquipmentShopLayer::refreshedList(int type) {
  // The cells are pointers into this list, so the pointers and the selected index must be dropped
  // together with it.
  m_layout.list("dylv_shopList").clear();
  m_goods.clear();
  m_cells.clear();
  m_selected.reset();
  m_state = State::Refreshing;
  const uint16_t request = EquipmentModule::instance()->requestEquipmentRefreshShop(type);
  followRefresh(request);
  return request;
}

void EquipmentShopLayer::followRefresh(uint16_t request) {
  m_refreshRequest = request;
  whenAnswered(request, [this, request] {
    // Only the latest refresh counts. If a second one was sent meanwhile, the answer to the first
    // must not end the Refreshing state or fill the shop.
    if (request != m_refreshRequest) return;
    m_refreshRequest = 0;
    m_state = State::Idle;
    std::vector<long long> goods;
    int error = -1;
    // A refused refresh, or one that was never answered, leaves the goods that the player holds.
    if (!EquipmentModule::instance()->popRefreshShopItems(goods, error)) return showSyncedGoods();
    m_goods = std::move(goods);
    showShopItems();
  });
}

void EquipmentShopLayer::showSyncedGoods() {
  m_goods.assign(player().DynamicShopItems.begin(), player().DynamicShopItems.end());
  showShopItems();
}

void EquipmentShopLayer::showShopItems() {
  // The cells are made anew, so old pointers and the old selection go first; an index kept from
  // before could mark the wrong goods.
  m_cells.clear();
  m_selected.reset();
  std::vector<Goods> shown;
  for (const long long entry : m_goods) {
    const Goods goods = Goods::of(entry);
    // Padding and empty entries name no goods of the tables, and make no cell.
    if (EighthTable::instance()->getEighthElement(goods.id).valid) shown.push_back(goods);
  }
  // The list is captured by value because the callback needs it by index, and indexes here count
  // the known goods, not the raw entries: with entries A, unknown, B, cell 1 is B.
  m_grid.fill(shown.size(), [this, shown](size_t index) {
    EquipShopItem* cell = m_cells.emplace_back(EquipShopItem::create(shown[index].id));
    // None left means bought earlier, so the cell gets the still mark without the sale effect.
    if (shown[index].left == 0) cell->setIsBuyed(true, false);
    return cell->asCell();
  });
}

int EquipmentShopLayer::menuRefreash() {
  // A free refresh skips the diamond check altogether. Returning 0 tells the caller that no
  // request was sent.
  if (!hasFreeRefresh() && !DiamondCheck::affords(refreshPrice())) return 0;
  return refreshedList(kAsked);
}

void EquipmentShopLayer::menuSelectRuneEvent(size_t cell) {
  // Taps are ignored while a refresh or purchase is under way, and so are those on grid places
  // without goods.
  if (m_state != State::Idle || cell >= m_cells.size()) return;
  EquipShopItem& chosen = *m_cells[cell];
  if (chosen.getIsBuyed()) return;
  for (EquipShopItem* each : m_cells) each->setSelectedState(false);
  chosen.setSelectedState(true);
  m_selected = cell;
  // The id is kept beside the index, so that makesure asks for the goods that were confirmed
  // without going through a cell.
  m_selectedGoods = chosen.getItemId();
  // Holds back the half hour's refresh until makesure has the player's answer.
  m_isConfirming = true;
  addChild(EquipGoodTipLayer::create(m_selectedGoods, {this, &EquipmentShopLayer::makesure}),
           kConfirmationZ);
}

void EquipmentShopLayer::makesure(Node* box) {
  // Cleared before the early return, since a cancelled box or too few diamonds must also let the
  // renewal run again.
  m_isConfirming = false;
  if (!UITipLayer::isOk(box) || !DiamondCheck::affords(costOf(m_selectedGoods))) return;
  // Until the answer, this blocks further choices and the automatic refresh, but not one that the
  // player asks for.
  m_state = State::Buying;
  followPurchase(EquipmentModule::instance()->requestEquipmentBuyShopItems(m_selectedGoods));
}

void EquipmentShopLayer::followPurchase(uint16_t request) {
  m_purchaseRequest = request;
  whenAnswered(request, [this, request](Answer answer) {
    if (request != m_purchaseRequest) return;
    m_purchaseRequest = 0;
    // A refresh asked for during the purchase has already set Refreshing, and that must last until
    // its own answer.
    if (m_state == State::Buying) m_state = State::Idle;
    // Without the reply, the synced goods say what is sold.
    if (answer == Answer::ReplyLost) return showSyncedGoods();
    int error = -1;
    if (!EquipmentModule::instance()->popBuyShopItems(error)) return;
    // The goods may have been renewed meanwhile: then the cell is gone, and nothing is marked.
    if (error != MaterialShop::None || !m_selected) return;
    // The index is still valid: wherever the cells are cleared, the selection is reset with them,
    // and a reset selection has returned above.
    EquipShopItem& sold = *m_cells[*m_selected];
    sold.playArmature();
    sold.setIsBuyed(true, true);
  });
}

void EquipmentShopLayer::switchToEquipmentLayer() {
  GameMainScene::switchActiveLayer(Screens::equipment());
}

void EquipmentShopLayer::menuCloseEvent() { GameMainScene::switchActiveLayer(Screens::hub()); }
