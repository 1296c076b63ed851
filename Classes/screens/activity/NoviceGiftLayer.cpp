/*
 * Builds a row for each novice pack in the pack table, then switches each row between claimed,
 * claimable today and neither. The rows are kept by pack id, so a purchase only has to refresh
 * their states and not rebuild the list. A claim goes through the shop: the pack is matched to a
 * shop row, whose id is what gets bought. Closing depends on who opened the board.
 */
#include "Classes/screens/activity/NoviceGiftLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/modules/TradeModule.h"
#include "Classes/ui/goods/HoldTip.h"
#include "Classes/ui/goods/ShopPurchase.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/tables/ItemTables.h"

using namespace engine;

namespace {

/// A row has no room for a pack's last two items.
constexpr int kItemsShown = 5;

/// The last row of the shop that names the pack, or null.
const CommonshopElement* shopRowOf(int packId) {
  const auto& rows = CommonshopTable::instance()->getAllCommonshopElement();
  const auto row =
      std::ranges::find(rows.rbegin(), rows.rend(), packId, &CommonshopElement::item_id);
  return row != rows.rend() ? &*row : nullptr;
}

}  // namespace

bool NoviceGiftLayer::init(Screens::OpenedBy opener) {
  m_opener = opener;
  loadLayout("cocosui/7dayspack.json", TouchPriority::Board);
  m_layout.onTap("dybtn_close", [this] { menuCloseEvent(); });
  upDataGiftListItem();
  showStates();
  // Runs after the rows exist, since at() throws for a pack id that has no row.
  if (const auto today = TradeModule::instance()->todaysNovicePack()) {
    m_layout.list("dylv_7dayspack").reveal(m_rows.at(*today).root());
  }
  return true;
}

void NoviceGiftLayer::upDataGiftListItem() {
  ListView& list = m_layout.list("dylv_7dayspack");
  const Layout blank = m_layout.within("dypan_packitem");
  blank.root().removeFromParent();
  for (const PackElement& pack : PackTable::instance()->getAllPackElement()) {
    if (!Packs::isNovicePack(pack.pack_id)) continue;
    const Layout& row = m_rows[pack.pack_id] = blank.clone();
    list.append(&row.root());
    createGiftItem(pack, row);
  }
}

void NoviceGiftLayer::createGiftItem(const PackElement& pack, const Layout& row) {
  // The row is already in m_rows here, so the size is its own number: the first row loads
  // qr_zi01.png, the second qr_zi02.png.
  row.setImage("dyimg_day", fmt::format("cocosui/qr_zi0{}.png", m_rows.size()));
  row.onTap("dybtn_get", [this, packId = pack.pack_id] { claim(packId); });

  const auto items = Packs::itemsOf(pack);
  for (int cell = 1; cell <= kItemsShown; ++cell) {
    const auto [id, count] = items[cell - 1];
    row.setVisible(fmt::format("dyimg_item{}", cell), id != Packs::kNothing);
    if (id == Packs::kNothing) continue;

    ImageView& icon = row.image(fmt::format("dyimg_icon{}", cell));
    icon.load(ItemTable::instance()->getItemElement(id).RESOURCES);
    icon.setUserData(id);
    HoldTip::attachItem(icon, *this);
    row.setText(fmt::format("dylab_num{}", cell), count);
  }
}

void NoviceGiftLayer::showStates() {
  const TradeModule& trade = *TradeModule::instance();
  for (const auto& [packId, row] : m_rows) {
    const bool claimed = trade.IsGet(packId);
    const bool isToday = trade.Get7DaysPackStatus(packId) == Packs::NoviceStatus::Today;
    row.setVisible("dyimg_get", claimed);
    // Exactly one of the three widgets shows: a claimed pack has its mark even today, and only an
    // unclaimed one of today has the button.
    row.setVisible("dybtn_get", !claimed && isToday);
    row.setVisible("dyimg_Image_125", !claimed && !isToday);
  }
}

void NoviceGiftLayer::claim(int packId) {
  const CommonshopElement* goods = shopRowOf(packId);
  // A pack that no shop row names cannot be bought, so the tap does nothing.
  if (!goods) return;
  buyInShop(*this, goods->shop_id, [this] { showStates(); });
}

void NoviceGiftLayer::menuCloseEvent() {
  if (m_opener == Screens::OpenedBy::Login) return leave();
  GameMainScene::switchActiveLayer(Screens::hub());
}
