/*
 * Pages through the VIP levels in one layout, rewriting its labels for each page. Every page
 * change goes through showVIPInfo, which limits the level, sets the arrows and picks one of two
 * panels. The first page has a panel of its own and needs no table row, while the others are
 * filled from the row of their level. The progress header is written once, when the layer opens.
 */
#include "Classes/screens/shop/VipTeQuanLayer.h"

#include <algorithm>

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/shop/BuyDiamondLayer.h"
#include "Classes/screens/shop/VipProgress.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/goods/VipUtill.h"
#include "cscommon/tables/PlayerTables.h"

namespace {

constexpr int kTopUpZ = 3000;
constexpr int kNotListed = -1;

struct LimitLine {
  std::string_view line;
  std::string_view value;
  int VipprerogativeElement::*column;
};

// Each entry ties a line and its value label to a table column through a member pointer, so
// showPrivileges can treat them all alike.
constexpr LimitLine kLimitLines[] = {
    {"dylab_viptq5", "dylab_vip5", &VipprerogativeElement::BUYPOWER},
    {"dylab_viptq6", "dylab_vip6", &VipprerogativeElement::BUYGOLD},
    {"dylab_viptq7", "dylab_vip7", &VipprerogativeElement::DUNGEON1},
    {"dylab_viptq8", "dylab_vip8", &VipprerogativeElement::DUNGEON2},
    {"dylab_viptq9", "dylab_vip9", &VipprerogativeElement::TOWER},
    {"dylab_viptq10", "dylab_vip10", &VipprerogativeElement::RANDOM},
    {"dylab_viptq11", "dylab_vip11", &VipprerogativeElement::ARENA},
    {"dylab_viptq12", "dylab_vip12", &VipprerogativeElement::GROUP},
};

}  // namespace

bool VipTeQuanLayer::init(int vipLevel) {
  loadLayout("cocosui/buy_diamond_tq.json", TouchPriority::Board);
  m_layout.onTap("dybtn_close", [this] { close(); });
  m_layout.onTap("dybtn_left", [this] { showVIPInfo(m_page - 1); });
  m_layout.onTap("dybtn_right", [this] { showVIPInfo(m_page + 1); });
  m_layout.onTap("dybtn_chongzhi", [this] { switchToTopUp(); });
  m_layout.onTap("dybtn_query", [this] { addChild(Screens::storeReceipts()); });

  // The header follows the player's own level, not the page being read.
  VipProgress::of(*LogicPlayer::instance()).show(m_layout, "dylab_diamond");
  showVIPInfo(vipLevel);
  return true;
}

void VipTeQuanLayer::showVIPInfo(int level) {
  // A level of 0 opens page 1, and one above the top opens the last page. The arrows can therefore
  // pass m_page - 1 or m_page + 1 unchecked.
  m_page = std::clamp(level, kFirstPage, VipUtill::kTopLevel);
  m_layout.setText("dyalab_viplevel", m_page);
  m_layout.setEnabled("dybtn_left", m_page != kFirstPage);
  m_layout.setEnabled("dybtn_right", m_page != VipUtill::kTopLevel);
  m_layout.setVisible("dypan_viptequan1", m_page == kFirstPage);
  m_layout.setVisible("dypan_viptequan_ty", m_page != kFirstPage);
  if (m_page != kFirstPage) showPrivileges();
}

void VipTeQuanLayer::showPrivileges() {
  const auto& row = VipprerogativeTable::instance()->getVipprerogativeElement(m_page);
  m_layout.setText("dylab_vip1", row.PRICE);
  m_layout.setText("dylab_vip2", row.DIAMOND);
  m_layout.setText("dylab_vip3", row.GOLD);
  for (const auto& [line, value, column] : kLimitLines) {
    // A column of -1 hides its line, while 0 is shown as a real limit.
    m_layout.setVisible(line, row.*column != kNotListed);
    m_layout.setText(value, row.*column);
  }
}

void VipTeQuanLayer::switchToTopUp() {
  // The new layer is added before this one closes, while parent() can still be relied on.
  parent()->addChild(BuyDiamondLayer::create(), kTopUpZ);
  close();
}
