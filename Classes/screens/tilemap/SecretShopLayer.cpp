/*
 * Offers a random draw of goods and trades one of them for a currency or item. Tapping a good
 * stores its id, and the exchange button checks the price against what the player holds before it
 * sends the request. The player's own stock also tells when the goods have arrived, as amountOf is
 * watched for a rise. The layer closes itself after an exchange, so each visit allows one request.
 */
#include "Classes/screens/tilemap/SecretShopLayer.h"

#include <fmt/core.h>

#include "Classes/modules/RandomTowerModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/tilemap/RandomDraws.h"
#include "Classes/ui/boxes/PromptBox.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "cscommon/base/SysRandom.h"
#include "cscommon/servant/ServantUtil.h"

namespace {

constexpr int kCoins = 1000002;
constexpr int kDiamonds = 1000003;
constexpr int kRedShards = 1000006;
constexpr int kBlueShards = 1000007;
constexpr int kYellowShards = 1000008;
constexpr int kTipZ = 100;

}  // namespace

bool GoodWidget::init(int shopId) {
  loadLayout("cocosui/suijiushijianduixiang.json");
  m_shopId = shopId;
  touchArea().setTouchable(true);
  m_layout.setVisible("dyimg_selected", false);
  const MysteryshopElement& row = MysteryshopTable::instance()->getMysteryshopElement(shopId);
  m_layout.setImage("dyimg_material", row.RESOURCES1);
  m_layout.setText("dylab_materialnub", row.NUM1);
  m_layout.setImage("dyimg_coin", row.RESOURCES2);
  m_layout.setText("dylab_coinnub", row.NUM2);
  return true;
}

void GoodWidget::setSelectedState(bool selected) {
  m_layout.setVisible("dyimg_selected", selected);
}

// Five ids stand for balances kept in fields of the player; any other id is counted in the item
// pack. Prices and received goods both go through here, so a new currency needs its own case.
int SecretShopLayer::amountOf(int id) {
  const LogicPlayer& player = *LogicPlayer::instance();
  switch (id) {
    case kCoins: return player.MoneyCoin;
    case kDiamonds: return player.MoneyDiamond;
    case kRedShards: return player.StonePieceRed;
    case kBlueShards: return player.StonePieceBlue;
    case kYellowShards: return player.StonePieceYellow;
    default: return ServantUtil::getPlayerItemCount(player.ItemPack, id);
  }
}

bool SecretShopLayer::init() {
  loadLayout("cocosui/shenmishangdian.json", TouchPriority::CurrencyBar);
  m_layout.onTap("dybtn_close", [this] { close(); });
  m_layout.onTap("dybtn_cancel", [this] { close(); });
  m_layout.onTap("dybtn_exchange", [this] { exchange(); });
  const std::vector<int> goods = RandomDraws::drawGoods(
      MysteryshopTable::instance()->getAllMysteryshopElement(), RandomDraws::systemRand);
  // A good's position is its index in m_goods, so the tap handler captures it by value and the
  // list must keep the order of the draw. A small table gives fewer than four goods.
  int position = 0;
  for (const int id : goods) {
    GoodWidget* widget = GoodWidget::create(id);
    widget->touchArea().setUserData(position);
    UIUtil::onClick(widget->touchArea(), [this, position] { select(position); });
    m_goods.push_back(widget);
    m_layout.list("dylv_shoplist").append(widget);
    ++position;
  }
  return true;
}

void SecretShopLayer::select(int position) {
  // Clearing every mark first keeps a single good marked, also when the same one is tapped again.
  for (GoodWidget* widget : m_goods) widget->setSelectedState(false);
  m_goods[position]->setSelectedState(true);
  m_selected = m_goods[position]->getGoodID();
}

void SecretShopLayer::exchange() {
  // Until a good is tapped the selection is -1 and the button does nothing.
  if (m_exchanged || m_selected == -1) return;
  const MysteryshopElement row = MysteryshopTable::instance()->getMysteryshopElement(m_selected);
  // Holding exactly the price is enough: with a price of 50, 49 brings the tip and 50 goes
  // through.
  if (amountOf(row.MATERIALID2) < row.NUM2) {
    // One shortage tip at a time; further taps are ignored until it is confirmed.
    if (m_shortageTip) return;
    UITipLayer* tip = UITipLayer::createTip(
        UITipLayer::Kind::Ok, uiText("suo_xu_cai_liao_bu_zu_wu_fa_jin_xing_dui_huan"),
        CallbackListener(this, [this](engine::Node*) { makesure(); }));
    m_shortageTip = tip;
    addChild(tip, kTipZ);
    return;
  }
  // Set before the request and not taken back on a refusal, so repeated taps cannot send a second
  // one.
  m_exchanged = true;
  const int request = RandomTowerModule::instance()->requestRandomTowerExchangeGoods(row.SHOPID);
  // The goods are announced once they have come.
  whenAnsweredMoved(request, {{[id = row.MATERIALID1] { return amountOf(id); }, Move::Rise}},
                    [this, row](bool agreed) {
                      if (!agreed) return;
                      addChild(PromptBox::create(
                          fmt::format("{}{}X{}", uiText("gong_xi_nin_huo_de"), row.NAME1, row.NUM1),
                          kCloseSeconds));
                    });
  // Counted from the request, not from its answer, and also run when the exchange is refused.
  after(kCloseSeconds, [this] { close(); });
}

// Forgetting the tip lets the next failed exchange show a new one.
void SecretShopLayer::makesure() { m_shortageTip = nullptr; }
