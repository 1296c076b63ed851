/*
 * Keeps the three amounts in step with the player's record by reading them again every 0.3
 * seconds, so no purchase has to report back here. The buttons open their dialogs as children of
 * the bar; coins and stamina first pass the VIP check, while both diamond buttons lead straight to
 * the top-up screen.
 */
#include "Classes/screens/city/MainMenuMoney.h"

#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/goods/VipUtill.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/tables/PlayerTables.h"

namespace {

constexpr float kRefreshSeconds = 0.3f;
constexpr int kDialogZ = 10;

}  // namespace

bool MainMenuMoney::init() {
  loadLayout("cocosui/mainscene_2.json", TouchPriority::CurrencyBar);
  m_layout.onTap("dybtn_buyDiamond", [this] { menuBuyDiamondEvent(); });
  m_layout.onTap("dybtn_pay", [this] { menuBuyDiamondEvent(); });
  m_layout.onTap("dybtn_buyCoin", [this] { menuBuyCoinEvent(); });
  m_layout.onTap("dybtn_buyPhysical", [this] { menuBuyPhyEvent(); });
  showAmounts();
  every(kRefreshSeconds, [this] { showAmounts(); });
  return true;
}

void MainMenuMoney::showAmounts() {
  const LogicPlayer& player = *LogicPlayer::instance();
  // Full stamina comes from the master table's row for the current level, so it is looked up on
  // each refresh and follows a level-up.
  const int fullStamina = MasterTable::instance()->getMasterElement(player.BaseLevel).PHY;
  m_layout.setText("dylab_Physical", outOf(player.BasePhysical, fullStamina));
  m_layout.setText("dylab_MoneyCoin", player.MoneyCoin);
  m_layout.setText("dylab_MoneyDiamond", player.MoneyDiamond);
}

void MainMenuMoney::menuBuyDiamondEvent() { addChild(Screens::topUp(), kDialogZ); }

void MainMenuMoney::menuBuyCoinEvent() {
  if (vipAllows(VipConfig::CoinPurchases)) addChild(Screens::buyCoins(), kDialogZ);
}

void MainMenuMoney::menuBuyPhyEvent() {
  if (vipAllows(VipConfig::StaminaPurchases)) addChild(Screens::buyStamina(), kDialogZ);
}

bool MainMenuMoney::vipAllows(int purchase) {
  // On the root scene, the dialog and its top-up would cover the system's tips and boxes.
  return VipUtill::showVipTip(purchase, LogicPlayer::instance()->VipLevel, this);
}
