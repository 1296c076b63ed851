/*
 * Shows the contents of the first top-up's pack and offers either its claim or the way to top up.
 * The pack row is turned once into a list of entries, and icon n stands for entry n - 1 both when
 * it is drawn and when it is held. A hold passes through two states, a pending timer and then an
 * open tip, and dropTip ends whichever is present.
 */
#include "Classes/screens/activity/GetFirstRechargePackLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/modules/TradeModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/goods/GetGoodsTipsLayer.h"
#include "Classes/ui/goods/ShopPurchase.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/lookups/Packs.h"
#include "cscommon/tables/ItemTables.h"

using namespace engine;

namespace {

/// The pack's claim is this entry of the shop.
constexpr int kPackInShop = 96;
constexpr int kIcons = 4;
constexpr int kItemColumns = 7;
constexpr float kHoldSeconds = 0.2f;
constexpr float kHoldRadius = 50;
constexpr int kTopUpZ = 10;

std::string iconName(int icon) { return fmt::format("dyimg_icon_{}", icon); }

}  // namespace

// The pack's row is tested before anything is built, so a missing pack gives null and the panel
// opens without a page.
GetFirstRechargePackLayer* GetFirstRechargePackLayer::create(int type) {
  if (!PackTable::instance()->getPackElement(Packs::kFirstTopUp).valid) return nullptr;
  return engine::create<GetFirstRechargePackLayer>(type);
}

bool GetFirstRechargePackLayer::init(int type) {
  loadPage(type, "cocosui/huodong_01.json", "dybtn_close", TouchPriority::Window);
  m_layout.setImage("dyimg_title", activity().pic2);
  m_layout.setImage("img_right", activity().pic3);
  m_layout.setText("dylab_time", activity().time);
  m_layout.setText("dylab_des", activity().des);
  for (int icon = 1; icon <= kIcons; ++icon) {
    m_layout.get(iconName(icon)).onTouch([this, icon](Widget& sender, TouchPhase phase) {
      menuEvent(icon, sender, phase);
    });
  }
  // The entries must be ready before showEntries draws them; the hold tips read the same list
  // later.
  m_entries = packItems(PackTable::instance()->getPackElement(Packs::kFirstTopUp));
  showEntries();
  showButtons();
  m_layout.onTap("dybtn_get", [this] { menuBtnEvent("dybtn_get"); });
  m_layout.onTap("dybtn_charge", [this] { menuBtnEvent("dybtn_charge"); });
  return true;
}

// Items come first, in column order, then the servants. Empty columns are left out and later
// entries close up: if columns 1 and 3 are filled and column 2 is empty, column 3 becomes the
// second entry and lands in the second icon.
std::vector<SPackItem> GetFirstRechargePackLayer::packItems(const PackElement& pack) {
  std::vector<SPackItem> entries;
  for (int column = 1; column <= kItemColumns; ++column) {
    const Packs::Item item = GetGoodsTipsLayer::g_getItemAndCount(column, pack);
    const ItemElement& row = ItemTable::instance()->getItemElement(item.id);
    // A column needs an item, a count and a valid item row; lacking one of them, it gives no
    // entry.
    if (item.id == Packs::kNothing || item.count == Packs::kNothing || !row.valid) continue;
    entries.push_back({SPackItem::Kind::Item, item.id, item.count, std::string(row.RESOURCES)});
  }
  for (const auto& [hero, tone] :
       {std::pair(pack.hero1, pack.hero1_tone), {pack.hero2, pack.hero2_tone}}) {
    if (hero == Packs::kNothing || tone == Packs::kNothing) continue;
    // For a servant the third field holds its tone, not a number of pieces.
    entries.push_back(
        {SPackItem::Kind::Servant, hero, tone, std::string(ServantLook::modelOf(hero).HEAD)});
  }
  return entries;
}

void GetFirstRechargePackLayer::showEntries() {
  // With six entries the first four are shown; with two, icons 3 and 4 keep what the layout gives
  // them.
  const int shown = std::min<int>(kIcons, std::ssize(m_entries));
  for (int icon = 1; icon <= shown; ++icon) {
    const SPackItem& entry = m_entries[icon - 1];
    ImageView& image = m_layout.image(iconName(icon));
    image.load(entry.icon);
    image.setUserData(entry.id);
    // A servant's label is left alone, since its count is a tone and would read as a quantity.
    if (entry.kind == SPackItem::Kind::Item) {
      m_layout.setText(fmt::format("dylab_num{}", icon), fmt::format("X{}", entry.count));
    }
  }
}

// Exactly one of the two buttons is shown and takes touches, depending on whether the player has
// ever been charged. Both properties are set together so that the hidden button does not react.
void GetFirstRechargePackLayer::showButtons() {
  const bool hasToppedUp = LogicPlayer::instance()->ChargeRmb > 0;
  Widget& claim = m_layout.get("dybtn_get");
  Widget& topUp = m_layout.get("dybtn_charge");
  claim.setVisible(hasToppedUp);
  claim.setTouchable(hasToppedUp);
  topUp.setVisible(!hasToppedUp);
  topUp.setTouchable(!hasToppedUp);
}

// Any name other than the claim button's opens the top-up screen.
void GetFirstRechargePackLayer::menuBtnEvent(std::string_view button) {
  if (button == "dybtn_get") {
    buyInShop(*this, kPackInShop);
  } else {
    addChild(Screens::topUp(), kTopUpZ);
  }
}

// A press starts a timer of 0.2 seconds, and the tip opens if it runs out. Moving 50 units or more
// from the start calls the timer off but leaves a tip that is already open; the end of the touch
// removes that.
void GetFirstRechargePackLayer::menuEvent(int icon, const Widget& sender, TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      // Clears what an earlier press left behind, so that two timers or two tips never overlap.
      dropTip();
      m_pressedIcon = icon;
      m_pendingTip = after(kHoldSeconds, [this] { createTipLayer(); });
      break;
    case TouchPhase::Moved:
      if ((sender.touch().position - sender.touch().start).length() >= kHoldRadius) {
        // The stored id is cleared in the same step, so dropTip will not cancel this timer again
        // when the touch ends.
        cancel(std::exchange(m_pendingTip, TimerId::None));
      }
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: dropTip(); break;
  }
}

void GetFirstRechargePackLayer::createTipLayer() {
  // The timer has just fired, so its id is forgotten before anything else; dropTip must not cancel
  // it afterwards.
  m_pendingTip = TimerId::None;
  // The tip tells of the entry in the icon, as what it is; an icon without one has no tip.
  if (m_pressedIcon > std::ssize(m_entries)) return;
  const SPackItem& entry = m_entries[m_pressedIcon - 1];
  const auto kind = entry.kind == SPackItem::Kind::Servant ? DesriptionTips::ItemType::Servant
                                                           : DesriptionTips::ItemType::Item;
  DesriptionTips* tip =
      DesriptionTips::create(m_layout.get(iconName(m_pressedIcon)), kind, entry.id);
  m_tip = tip;
  addChild(tip);
}

// Covers both stages of a hold and may be called when neither is present.
void GetFirstRechargePackLayer::dropTip() {
  if (m_pendingTip != TimerId::None) cancel(std::exchange(m_pendingTip, TimerId::None));
  if (DesriptionTips* tip = m_tip) tip->removeFromParent();
  m_tip = nullptr;
}
