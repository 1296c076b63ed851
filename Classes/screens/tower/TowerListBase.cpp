/*
 * Runs the reset of a tower for the lists derived from it: a press passes the guard, the entry
 * decides between a notice, the free reset and an offer to buy, and the row is refreshed once the
 * server has answered. Success is judged by comparing the player's entry before and after the
 * answer. Level tips raised before the list is on the stage are kept and shown after it enters.
 */
#include "Classes/screens/tower/TowerListBase.h"

#include <utility>

#include "Classes/modules/TradeModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/tower/TowerRules.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/DiamondCheck.h"
#include "Classes/ui/goods/VipTipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/lookups/VipTableUtil.h"

namespace {

constexpr float kPressGuardSeconds = 1;

}  // namespace

// A refused press doesn't restart the guard, so repeated tapping is let through again once the
// second is over.
bool TowerListBase::takePress() {
  if (m_pressGuard > 0) return false;
  m_pressGuard = kPressGuardSeconds;
  return true;
}

bool TowerListBase::showLevelTip(std::string_view key) {
  const int level = TowerRules::unlockLevel(key);
  if (LogicPlayer::instance()->BaseLevel >= level) return true;
  std::string tip = uiText("zhao_huan_shi_deng_ji_kai_qi_ti_shi", level);
  if (isOnStage()) {
    GameMainScene::showTips(tip);
  } else {
    m_tipsOnEnter.push_back(std::move(tip));
  }
  return false;
}

void TowerListBase::onEnter() {
  LayoutLayer::onEnter();
  if (m_tipsOnEnter.empty()) return;
  // After the change of screen, which takes the tips down once it has put this list up.
  after(0, [this] {
    // The exchange empties the member first, so entering the stage again doesn't repeat the tips.
    for (const std::string& tip : std::exchange(m_tipsOnEnter, {})) GameMainScene::showTips(tip);
  });
}

void TowerListBase::showSelectedInfo(int tower) {
  if (const auto key = TowerRules::unlockKey(tower)) showLevelTip(*key);
}

void TowerListBase::resetTower(int tower) {
  if (tower == kClosed) return GameMainScene::showTips(uiText("kai_qi_shi_jian_wei_dao"));
  if (!takePress()) return;
  m_selectedTower = tower;
  const Entry entry = entryOf(tower);
  if (entry.progress == 0) {
    addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("wu_fa_jin_xing_chong_zhi")),
             kDialogZ);
    return;
  }
  if (entry.resetLeft >= 1) {
    whenAnswered(sendReset(tower), [this, tower, entry] {
      refreshRow(tower);
      const Entry now = entryOf(tower);
      // The captured entry dates from before the request; if the answer changed neither value, no
      // success is announced.
      if (now.resetLeft != entry.resetLeft || now.progress != entry.progress) {
        GameMainScene::showTips(uiText("tiao_zhan_chong_zhi_cheng_gong"));
      }
    });
    return;
  }
  offerPurchase(tower, entry);
}

void TowerListBase::offerPurchase(int tower, const Entry& entry) {
  const int vipLevel = LogicPlayer::instance()->VipLevel;
  const int limit = VipTableUtil::getVipConfig(VipConfig::TowerResets, vipLevel);
  // With a limit of 3, a count of 2 still gets the offer and a count of 3 gets the VIP tip.
  if (entry.buyTimes >= limit) {
    const TowerRules::LimitTexts texts = TowerRules::limitTexts(vipLevel);
    VipTipLayer* tip = VipTipLayer::create();
    tip->setContent(uiText(texts.message), uiText(texts.advice));
    addChild(tip, kDialogZ);
    return;
  }
  const int price = TowerRules::resetPrice(entry.buyTimes);
  const std::string offer =
      uiText("jing_ji_chang_shi_lian_ta_tiao_zhan", price, entry.buyTimes, limit);
  addChild(
      UITipLayer::createQuestion(offer, this, [this, tower, price] { buyReset(tower, price); }),
      kDialogZ);
}

void TowerListBase::buyReset(int tower, int price) {
  if (!DiamondCheck::affords(price, *this, kDialogZ)) return;
  // Read before the request goes out, because a change in this count is what shows that the
  // purchase went through.
  const int bought = entryOf(tower).buyTimes;
  whenAnswered(TradeModule::instance()->buyItem(resetPurchase(), tower), [this, tower, bought] {
    refreshRow(tower);
    if (entryOf(tower).buyTimes != bought) {
      GameMainScene::showTips(uiText("tiao_zhan_ci_shu_gou_mai_cheng_gong"));
    }
  });
}

void TowerListBase::scrollToTower(engine::ListView& list, int lastTower, int towers) {
  list.jumpToPercent(TowerRules::scrollPercent(lastTower, towers));
}
