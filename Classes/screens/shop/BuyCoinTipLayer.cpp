/*
 * Asks the player to confirm a purchase of coins for diamonds. The box is filled from the coin row
 * of the price table and from the day's count against the VIP limit; confirming runs the diamond
 * check and then sends the trade request. Price shown and price checked both come through offer(),
 * so they stay the same figure.
 */
#include "Classes/screens/shop/BuyCoinTipLayer.h"

#include "Classes/modules/TradeModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/goods/DiamondCheck.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/lookups/PriceTableUtil.h"
#include "cscommon/lookups/VipTableUtil.h"
#include "cscommon/tables/ItemTables.h"

namespace {

const PriceElement& offer() { return PriceTable::instance()->getPriceElement(PriceId::Coins); }

}  // namespace

bool BuyCoinTipLayer::init() {
  loadLayout("cocosui/buycoinlayer.json", TouchPriority::Dialog);
  m_layout.onTap("dybtn_queding", [this] { buy(); });
  m_layout.onTap("dybtn_cancel", [this] { close(); });

  const LogicPlayer& player = *LogicPlayer::instance();
  const int limit = VipTableUtil::getVipConfig(VipConfig::CoinPurchases, player.VipLevel);
  m_layout.setText("dylab_num_diamond", offer().NUMBER);
  m_layout.setText("dylab_num_coin", offer().COUNT);
  m_layout.setText("dylab_buy_times", outOf(player.DayLimitBaseBuyMoneyGold, limit));
  return true;
}

void BuyCoinTipLayer::buy() {
  // The box closes whether or not the check passed, and does not wait for the trade's answer.
  if (DiamondCheck::affords(offer().NUMBER)) TradeModule::instance()->buyItem(BuyType::Coins);
  close();
}
