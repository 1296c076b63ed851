#include "Classes/screens/shop/BuyRecharge.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/ui/kit/EmptyListNote.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/base/Calendar.h"

using namespace engine;

bool BuyRecharge::init(int /*unused*/) {
  // Over the waiting overlay, so that the list can be closed while a retry waits.
  loadLayout("cocosui/buy_recharge.json", TouchPriority::Lookout);
  m_layout.list("dylv_chargelist").setTouchable(true);
  noteWhenEmpty(m_layout.list("dylv_chargelist"), m_layout.get("dylab_empty"));
  m_layout.onTap("dybtn_back", [this] { menuCloseEvent(); });
  showAppleChargeList(LogicPlayer::instance()->WaitAppleCheckItemList);
  PlayerModule::instance()->setRechargeScreen(
      std::shared_ptr<ReceiptScreen>(shared_from_this(), static_cast<ReceiptScreen*>(this)));
  return true;
}

std::string BuyRecharge::timeText(int64_t time) {
  const std::tm local = localTimeOf(time);
  return fmt::format("{}:{}:{}:{}:{}:{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec);
}

void BuyRecharge::showAppleChargeList(const Receipts& receipts) {
  m_receipts = receipts;
  ListView& list = m_layout.list("dylv_chargelist");
  list.clear();
  const Layout blank = m_layout.within("dypan_item_charge");
  blank.root().setVisible(false);
  for (size_t index = 0; index < m_receipts.size(); ++index) {
    if (m_receipts[index].time == 0) continue;
    const Layout row = blank.clone();
    row.root().setVisible(true);
    row.setText("dylab_chargetime", timeText(m_receipts[index].time));
    row.onTap("dybtn_retry", [this, index] { menuBtnEvent(index); });
    list.append(&row.root());
  }
}

void BuyRecharge::removeFromAppleChargeList(std::string_view receipt) {
  // The entry is found in the list as shown: the server's own change may have emptied it in the
  // player's list already, and a twin further down must then stay.
  const auto shown =
      std::ranges::find(m_receipts, receipt, &PBWaitAppleCheckItemWraper::ReceiptData);
  LogicPlayer& player = *LogicPlayer::instance();
  if (shown != m_receipts.end()) {
    const auto index = static_cast<size_t>(shown - m_receipts.begin());
    if (player.WaitAppleCheckItemList[index].ReceiptData == receipt) {
      player.setWaitAppleCheckItemList(static_cast<int>(index), PBWaitAppleCheckItemWraper{});
    }
  }
  showAppleChargeList(player.WaitAppleCheckItemList);
}

void BuyRecharge::menuBtnEvent(size_t index) {
  const std::string receipt = m_receipts.at(index).ReceiptData;
  whenAnswered(PlayerModule::instance()->ReqAppleCheckChargeItem(receipt),
               [this, receipt](Answer answer) {
                 if (answer == Answer::ReplyLost) showLostRetry(receipt);
               });
}

void BuyRecharge::showLostRetry(std::string_view receipt) {
  // The server empties the entry of a receipt that it credits, so the player state tells.
  const Receipts& waiting = LogicPlayer::instance()->WaitAppleCheckItemList;
  if (std::ranges::find(waiting, receipt, &PBWaitAppleCheckItemWraper::ReceiptData) ==
      waiting.end()) {
    GameMainScene::showTips(uiText("cheng_gong"));
  }
  showAppleChargeList(waiting);
}

void BuyRecharge::menuCloseEvent() {
  PlayerModule::instance()->setRechargeScreen({});
  close();
}
