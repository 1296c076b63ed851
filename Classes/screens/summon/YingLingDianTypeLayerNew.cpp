/*
 * Runs the hall in which a kind of summon is chosen, checked for price and room, and started.
 * pressOne() and pressTen() end in start(), which plays the animation and sets m_countdown; poll()
 * counts that down and then moves on to a result screen. A single draw is requested only at that
 * moment, and its PendingSummon goes along to the one-draw screen. Ten are requested at the press,
 * and showTen() waits here for their answer. While m_countdown is not 0, presses and changes of
 * kind are ignored.
 */
#include "Classes/screens/summon/YingLingDianTypeLayerNew.h"

#include "Classes/modules/EggModule.h"
#include "Classes/modules/TradeModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/summon/YingLingDianOneLayer.h"
#include "Classes/screens/summon/YingLingDianTenLayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/ShopPurchase.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/tables/ShopTables.h"
#include "engine/layout/Layouts.h"

using namespace engine;

namespace {

constexpr std::string_view kLayoutFile = "cocosui/zhaohuan_moren.json";
constexpr std::string_view kAnimation = "moren";
constexpr float kPollSeconds = 0.2f;
// The top-up screen is stacked above the hall's own tips. The box that offers it goes on the
// active layer instead, higher still.
constexpr int kTipZ = 100;
constexpr int kTopUpZ = 3000;
constexpr int kBoxZ = 30000;
// Kept in m_mode by start(), so that poll() knows which way to go on when the animation has run.
enum Mode { kOneDraw = 0, kTenDraws = 1 };
enum GoodsType { kItem = 1 };

constexpr KindStrip::Places kPlaces = {.labels = {"dylab_coin", "dylab_diamond", "dylab_fiend"},
                                       .chosenPlace = "dylab_diamond",
                                       .moved = {"dylab_coin", "dylab_diamond", "dylab_fiend"}};

LogicPlayer& player() { return *LogicPlayer::instance(); }

// The offset lets the two buttons ask about neighbouring steps. With a guide point at step 5,
// pressOne() asks about step 5 and pressTen() about step 4. Without a guide point the answer is
// false.
bool isAtGuidePoint(int stepOffset) {
  const auto point = Summoning::guidePoint();
  return point && YingLingDianTypeLayerNew::isGuideStep(point->group, point->step + stepOffset);
}

/// A result that an earlier hall left behind, when it was closed during a ten draw, belongs to
/// nobody: the next result screen must show its own.
void dropQueuedResults() {
  EggModule::Result stale;
  // Each call takes one result off the queue; the loop ends when there is none left.
  while (EggModule::instance()->popPickServantResult(stale)) {
  }
}

}  // namespace

bool YingLingDianTypeLayerNew::init(int kind) {
  m_kind = kind;
  m_countdown = 0;
  m_pending = false;
  m_shopRow = 0;
  loadLayout(kLayoutFile);
  m_layout.root().setName("zhaohuan_moren.json");
  m_layout.onTap("dyimg_one", [this] { pressOne(); });
  m_layout.onTap("dyimg_ten", [this] { pressTen(); });
  m_layout.onTap("dyimg_coin", [this] { chooseKind(EggModule::kCoins); });
  m_layout.onTap("dyimg_diamond", [this] { chooseKind(EggModule::kDiamonds); });
  m_layout.onTap("dyimg_friend", [this] { chooseKind(EggModule::kFriendship); });
  m_layout.onTap("dybtn_close",
                 [] { GameMainScene::switchActiveLayer(Screens::hub(), MoneyBar::Shown); });
  // Read once, before a draw can change it. The result screens are handed this earlier value even
  // if the player's own has moved on by the time the answer arrives.
  m_lucky = player().Luckyvalue;
  m_strip.attach(m_layout, kPlaces);
  updateLab();
  isSetVisible();
  // With 0 seconds the poll only refreshes texts, as no draw is pending yet.
  poll(0);
  return true;
}

void YingLingDianTypeLayerNew::onEnter() {
  UIBaseGuideLayer::onEnter();
  every(kPollSeconds, [this](float seconds) { poll(seconds); });
}

bool YingLingDianTypeLayerNew::isGuideStep(int group, int step) {
  return Summoning::isGuideStep(player().GuideStepArray, group, step);
}

// True means that there is room; pressOne() refuses the draw on false.
bool YingLingDianTypeLayerNew::getServantfullOne() {
  return SummonKinds::hasRoomForOne(SummonKinds::ownedServants());
}

bool YingLingDianTypeLayerNew::getServantfullTen() {
  return SummonKinds::hasRoomForTen(SummonKinds::ownedServants());
}

void YingLingDianTypeLayerNew::loadArmatures() { m_strip.show(m_kind); }

// Brings the whole hall in line with m_kind. A kind without a look keeps the pictures and the info
// text already on screen, while its prices and cost rows are still refreshed.
void YingLingDianTypeLayerNew::updateLab() {
  loadArmatures();
  const SummonKinds::Look* look = SummonKinds::lookOf(m_kind);
  const bool onDiamonds = m_kind == EggModule::kDiamonds;
  m_layout.setVisible("dylab_luckyvalue", onDiamonds);
  m_layout.setVisible("dylab_luckyvalueTip", onDiamonds);
  if (onDiamonds) m_layout.setText("dylab_luckyvalue", m_lucky);
  m_layout.setVisible("dypan_friend", m_kind == EggModule::kFriendship);
  if (look) {
    for (const auto* scroll : {"dyimg_Scroll", "dyimg_Scroll_one", "dyimg_Scroll_ten"}) {
      m_layout.setImage(scroll, look->scrollPicture);
    }
    m_layout.setImage("dyimg_consume_one", look->currencyIcon);
    m_layout.setImage("dyimg_consume_ten", look->currencyIcon);
    m_layout.setImage("dyimg_one", look->oneButton);
    m_layout.setImage("dyimg_ten", look->tenButton);
    m_layout.setText("dylab_info", uiText(look->infoKey));
  }
  m_layout.setText("dylab_consume_one", SummonKinds::priceOf(m_kind, EggModule::kOne));
  m_layout.setText("dylab_consume_ten", SummonKinds::priceOf(m_kind, EggModule::kTen));
  showCosts();
  // Refreshes the scroll count for the new kind at once instead of at the next timed poll; 0
  // seconds leave the countdown as it is.
  poll(0);
}

// One draw and ten are decided separately, so scrolls may stand at one button and the currency at
// the other. The discount label belongs to the currency price and goes away when scrolls pay for
// ten.
void YingLingDianTypeLayerNew::showCosts() const {
  const bool scrollsPayOne = getCanCostType(EggModule::kOne, m_kind) == 0;
  for (const auto* name : {"dyimg_Scroll_one", "dyimg_kuang_one", "dylab_Itemconsume_one"}) {
    m_layout.setVisible(name, scrollsPayOne);
  }
  m_layout.setVisible("dyimg_consume_one", !scrollsPayOne);
  m_layout.setVisible("dylab_consume_one", !scrollsPayOne);

  const bool scrollsPayTen = getCanCostType(EggModule::kTen, m_kind) == 0;
  for (const auto* name : {"dyimg_Scroll_ten", "dylab_Itemconsume_Ten", "dyimg_kuang_ten"}) {
    m_layout.setVisible(name, scrollsPayTen);
  }
  for (const auto* name : {"dyimg_consume_ten", "dylab_consume_ten", "dyLab_discount"}) {
    m_layout.setVisible(name, !scrollsPayTen);
  }
}

void YingLingDianTypeLayerNew::refuse(std::string_view key) {
  addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText(key),
                                 {this, &YingLingDianTypeLayerNew::notifyTip}),
           kTipZ);
}

void YingLingDianTypeLayerNew::pressOne() {
  if (!isIdle()) return;
  // At the guide's own diamond draw neither the price nor the room is checked here, so the guide
  // cannot be held up by a tip.
  const bool guided = m_kind == EggModule::kDiamonds && isAtGuidePoint(0);
  if (!guided) {
    // The price comes first: a player who lacks both the means and the room is told only about the
    // means.
    if (!SummonKinds::canPay(m_kind, EggModule::kOne)) return refuse("suo_xu_cai_liao_bu_zu");
    if (!getServantfullOne()) return refuse("ying_xiong_bei_bao_kong_jian_bu_zu");
  }
  start(kOneDraw);
}

void YingLingDianTypeLayerNew::pressTen() {
  if (!isIdle()) return;
  if (isAtGuidePoint(-1)) return GameMainScene::showTips(uiText("an_yin_dao_jin_xing"));
  if (!SummonKinds::canPay(m_kind, EggModule::kTen)) return refuse("suo_xu_cai_liao_bu_zu");
  if (!getServantfullTen()) return refuse("ying_xiong_bei_bao_kong_jian_bu_zu");
  // Has to come before the new request, or the loop could throw away the answer that showTen() is
  // waiting for.
  dropQueuedResults();
  m_summon = PendingSummon(m_kind, EggModule::kTen);
  start(kTenDraws);
}

void YingLingDianTypeLayerNew::start(int mode) {
  m_layout.playAnimation(kAnimation);
  // The countdown takes its length from the layout's animation, so the two end together. With 0.5
  // s and polls 0.2 s apart it goes 0.3, 0.1, -0.1, and the draw moves on at the third poll.
  m_countdown = Layouts::animationLength(kLayoutFile, kAnimation);
  m_pending = true;
  m_mode = mode;
}

void YingLingDianTypeLayerNew::chooseKind(int kind) {
  // A change of kind during a draw would hand the wrong m_kind to the result screen.
  if (!isIdle()) return;
  m_kind = kind;
  updateLab();
}

int YingLingDianTypeLayerNew::luckyToShow() const {
  // The result screens take -1 as "no lucky value to show".
  return m_kind == EggModule::kDiamonds ? m_lucky : -1;
}

void YingLingDianTypeLayerNew::poll(float seconds) {
  // The points are written only while their label is visible.
  if (m_layout.get("dyalab_friend").isVisible()) {
    m_layout.setText("dyalab_friend", player().MoneyFriendPoint);
  }
  if (m_pending) {
    m_countdown -= seconds;
    if (m_countdown <= 0 && m_mode == kOneDraw) {
      // Cleared before the switch, so that another poll cannot start a second summon.
      m_pending = false;
      m_countdown = 0;
      dropQueuedResults();
      GameMainScene::switchActiveLayer(
          YingLingDianOneLayer::create(m_kind, luckyToShow(),
                                       PendingSummon(m_kind, EggModule::kOne)),
          MoneyBar::Shown);
      return;
    }
    // Only ten draws get this far. From here on each poll asks again until the answer has come.
    if (m_countdown <= 0) showTen();
  }
  m_layout.setText("dyalab_Scroll", SummonKinds::scrollCount(m_kind));
}

void YingLingDianTypeLayerNew::showTen() {
  // Holds nothing until the answer is in; the draw then stays pending and the next poll tries
  // again.
  auto result = m_summon.take();
  if (!result) return;
  // A refused summon brought nobody, and the hall is the player's again.
  m_pending = false;
  // Exactly 0, since isIdle() compares with 0 and the countdown has usually run below it.
  m_countdown = 0;
  // The player stays in the hall and can draw again, with the buttons already released.
  if (result->empty()) return;
  GameMainScene::switchActiveLayer(
      YingLingDianTenLayer::create(m_kind, std::move(*result), luckyToShow()), MoneyBar::Shown);
}

// Acts only on Ok. Too few diamonds lead to an offer to buy some, and a full bag to a floating
// text; the purchase is made only when both checks pass.
void YingLingDianTypeLayerNew::makesure(Node* dialog) {
  if (!UITipLayer::isOk(dialog)) return;
  const CommonshopElement& row = CommonshopTable::instance()->getCommonshopElement(m_shopRow);
  if (player().MoneyDiamond < row.diamond_num) {
    return GameMainScene::showOnActiveLayer(
        UITipLayer::createTip(UITipLayer::Kind::OkCancel,
                              uiText("zuan_shi_bu_zu_shi_fou_gou_mai_zuan_shi"),
                              {this, &YingLingDianTypeLayerNew::notifyBuyDiamondEvent}),
        kBoxZ);
  }
  // Only goods of type kItem need a place in the bag; a slot below 0 means that there is none.
  if (row.goodtype == kItem && UIUtil::getItemSlot(row.item_id) < 0) {
    return ShowErrorTextYingLing();
  }
  buyInShop(*this, m_shopRow);
}

void YingLingDianTypeLayerNew::notifyBuyDiamondEvent(Node* tip) {
  // Any other answer than Ok leaves the hall as it was.
  if (UITipLayer::isOk(tip)) addChild(Screens::topUp(), kTopUpZ);
}

void ShowErrorTextYingLing() { GameMainScene::showTips(uiText("cai_liao_bei_bao_yi_man")); }
