/*
 * Asks the player to confirm a purchase of stamina for diamonds, in a general tip box whose title
 * and texts are set here. The price row supplies both the cost shown and the cost checked on
 * confirming; the message also tells how many of the day's purchases are used. A passed diamond
 * check sends the trade request, and the box closes either way.
 */
#include "Classes/screens/shop/BuyPhysicalTipLayer.h"

#include "Classes/framework/Log.h"
#include "Classes/modules/TradeModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/goods/DiamondCheck.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/base/StringOpt.h"
#include "cscommon/lookups/PriceTableUtil.h"
#include "cscommon/lookups/VipTableUtil.h"
#include "cscommon/tables/ItemTables.h"

namespace {

const PriceElement& offer() { return PriceTable::instance()->getPriceElement(PriceId::Stamina); }

}  // namespace

bool BuyPhysicalTipLayer::init() {
  loadLayout("cocosui/buytiplayer.json", TouchPriority::Dialog);
  m_layout.onTap("dybtn_queding", [this] { notifyOKEvent(); });
  m_layout.onTap("dybtn_cancel", [this] { close(); });
  m_layout.setText("dylab_theme", uiText("ti_li_gou_mai"));
  m_layout.setEnabled("dyimg_coin", false);
  showOffer();
  return true;
}

void BuyPhysicalTipLayer::showOffer() {
  m_layout.setText("dylab_num", Goods::timesText(offer().NUMBER));

  const LogicPlayer& player = *LogicPlayer::instance();
  const int limit = VipTableUtil::getVipConfig(VipConfig::StaminaPurchases, player.VipLevel);
  const std::string text =
      withLineBreaks(uiText("tip_buy_phy", offer().COUNT, player.DayLimitBaseBuyPhyTimes, limit));
  const auto lines = StringOpt::split(text, '\n');
  // The box has two labels for the message. A text of three or more lines sets neither, and they
  // keep what the layout gave them.
  if (lines.empty() || lines.size() > 2) return;
  m_layout.setText("dylab_center", lines.front());
  m_layout.setText("dylab_end", lines.back());
  // With a single line, front and back are the same string, so the second label is hidden to avoid
  // showing it twice.
  m_layout.setVisible("dylab_end", lines.size() == 2);
}

void BuyPhysicalTipLayer::notifyOKEvent() {
  if (DiamondCheck::affords(offer().NUMBER)) {
    TradeModule::instance()->buyItem(BuyType::Stamina);
    Log::debug("buyphysical");
  }
  close();
}
