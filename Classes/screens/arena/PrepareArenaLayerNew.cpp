/*
 * Runs the arena screen, where platforms are picked and challenged, the arena score is exchanged
 * and further challenges are bought. Setup loads the layout, builds the platform panels and
 * selects one; from then on a timer redraws the texts from the player's data and looks for the
 * answer to a challenge. Taps send requests through the arena and trade modules, and the
 * challenge's report is not taken in a callback but found by that timer, which opens the next
 * screen or starts a short cooldown. One zero-based index names a table row, its panel and its
 * cooldown alike.
 */
#include "Classes/screens/arena/PrepareArenaLayerNew.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/modules/ArenaModule.h"
#include "Classes/modules/TradeModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/arena/ArenaPreChallengeLayerNew.h"
#include "Classes/screens/arena/ArenaRules.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/Countdown.h"
#include "Classes/ui/goods/DiamondCheck.h"
#include "Classes/ui/goods/VipUtill.h"
#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/base/TextFormat.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/SocialTables.h"

using namespace engine;

namespace {

constexpr float kRefreshSeconds = 0.2f;
constexpr float kBusyCooldownSeconds = 1.5f;
constexpr size_t kLongestPurchaseText = 99;
constexpr int kNobody = -1;
constexpr int kBoxZ = 100;
constexpr int kPurchaseBoxZ = 2;

LogicPlayer& player() { return *LogicPlayer::instance(); }

const std::vector<ArenaElement>& platforms() {
  return ArenaTable::instance()->getAllArenaElement();
}

int platformCount() { return static_cast<int>(platforms().size()); }

// Panels are numbered from 1 in the layout and from 0 here, so platform 0 is "dypan_arean1".
std::string panelName(int platform) { return fmt::format("dypan_arean{}", platform + 1); }

PBBattleArrayWraper activeLineUp() {
  return player().getBattleArrayGroup(player().BattleArrayActive);
}

}  // namespace

bool PrepareArenaLayerNew::init(int platform) {
  m_requested = platform;
  // Must be set before the first select, which compares against it: starting from no platform
  // makes that first choice count as a change, so its labels are drawn.
  m_selected = ArenaRules::kNoPlatform;
  loadLayout("cocosui/jingjichang_2.json");
  // Kept because the cooldown writes its seconds over the button's text; refresh puts this title
  // back.
  m_buttonTitle = m_layout.button("dybtn_challenge_strong").text();
  m_layout.onTap("dybtn_quit", [] {
    LogicPlayer::instance()->cleanBattleBuff();
    GameMainScene::switchActiveLayer(Screens::hub());
  });
  m_layout.onTap("dybtn_buy", [this] { buyChallenge(); });
  m_layout.onTap("dybtn_challenge_strong", [this] { challenge(); });
  m_layout.onTap("dybtn_change", [this] { m_exchange.open(); });
  m_exchange.attach(
      *this, m_layout.within("dypan_change"),
      [this](int entry) {
        const auto score = [] { return int64_t{LogicPlayer::instance()->ArenaIntegral}; };
        whenAnsweredMoved(ArenaModule::instance()->requestScorePrize(entry), {{score, Move::Fall}},
                          [this](bool agreed) {
                            if (!agreed) return;
                            addChild(
                                UITipLayer::createTip(UITipLayer::Kind::Ok,
                                                      uiText("gong_xi_nin_dui_huan_cheng_gong"),
                                                      {this, [this] { m_exchange.recount(); }}),
                                kBoxZ);
                          });
      },
      [this] { showExchangeLine(); });
  m_layout.setText("dylab_score1", player().ArenaIntegral);
  m_layout.setText("dylab_score", player().ArenaIntegral);
  buildPlatforms();

  select(ArenaRules::platformToSelect(m_requested, player().ArenaHoldPlatform, platformCount()));
  every(kRefreshSeconds, [this](float seconds) { refresh(seconds); });
  return true;
}

// Makes one panel slot and one cooldown for each table row, keeping both lists as long as the
// table so that a platform's index fits them all.
void PrepareArenaLayerNew::buildPlatforms() {
  // A cooldown of 0 is spent by the first refresh, which takes it below zero, the idle state.
  m_cooldowns.assign(platforms().size(), 0);
  for (int platform = 0; platform < platformCount(); ++platform) {
    Widget* panel = m_layout.root().find<Widget>(panelName(platform));
    // A missing panel still takes its slot as null; leaving it out would shift the panels after it
    // away from their rows.
    m_panels.push_back(panel);
    if (!panel) continue;
    const Layout look = m_layout.within(panelName(platform));
    panel->setTouchable(true);
    panel->setUserData(platform);
    look.setText("dylab_platform_no", platforms()[platform].NAME);
    look.setVisible("dyimg_selected", false);
    panel->onTap([this, platform] { select(platform); });
  }
}

void PrepareArenaLayerNew::select(int platform) {
  if (platform == ArenaRules::kNoPlatform) return;
  for (size_t i = 0; i < m_panels.size(); ++i) {
    if (!m_panels[i]) continue;
    if (Widget* mark = m_panels[i]->find<Widget>("dyimg_selected")) {
      mark->setVisible(static_cast<int>(i) == platform);
    }
  }
  if (platform == m_selected) return;
  m_selected = platform;
  showPlatformLabels();
}

void PrepareArenaLayerNew::showPlatformLabels() {
  if (m_selected == ArenaRules::kNoPlatform) return;
  const ArenaElement& row = platforms()[m_selected];
  m_layout.setText("dylab_the_title", row.NAME);
  showExchangeLine();
}

// Works on the entry chosen in the exchange box, not on the selected platform. With 3 units of an
// item whose RING is 50, it shows 50 for one and 150 for all.
void PrepareArenaLayerNew::showExchangeLine() {
  // What one unit of the chosen item costs, and what the exchange takes for all it buys.
  const ArenaElement& entry = platforms()[m_exchange.selectedEntry()];
  m_layout.setText("dylab_unit_score", entry.RING);
  m_layout.setText("dylab_cost_score", clampedProduct(m_exchange.count(), entry.RING));
  m_layout.setText("dylab_score", player().ArenaIntegral);
}

// The button is first put back to its resting state, so that the later steps only have to mark
// exceptions; this must stay ahead of the countdown, or the title would cover the seconds. The
// report is looked at last because taking it may replace this screen.
void PrepareArenaLayerNew::refresh(float seconds) {
  Button& button = m_layout.button("dybtn_challenge_strong");
  button.setText(m_buttonTitle);
  button.setEnabled(true);
  button.setTouchable(true);
  countDownCooldowns(seconds);
  m_layout.setText("dylab_score1", player().ArenaIntegral);
  placeHoldMarker();
  showInformation();
  takeReport();
}

// Every platform's cooldown runs on, selected or not, and a value below zero means that none is
// running. From 1.5 in steps of 0.2 the button shows 1 at 1.3 and 1.1, then 0 from 0.9 down to
// 0.1, and the eighth step ends it at -0.1.
void PrepareArenaLayerNew::countDownCooldowns(float seconds) {
  for (float& cooldown : m_cooldowns) {
    if (cooldown >= 0) cooldown -= seconds;
  }
  if (m_selected == ArenaRules::kNoPlatform || m_cooldowns[m_selected] < 0) return;
  Button& button = m_layout.button("dybtn_challenge_strong");
  button.setEnabled(false);
  button.setTouchable(false);
  button.setText(std::to_string(static_cast<int>(m_cooldowns[m_selected])));
}

void PrepareArenaLayerNew::placeHoldMarker() {
  const int held = player().ArenaHoldPlatform;
  if (held == kNobody) {
    // Forgetting the last place lets the marker be placed and shown again if the same platform is
    // taken later.
    m_heldShown = kNobody;
    return;
  }
  if (held == m_heldShown) return;
  // A platform that no row has, or whose panel is missing, gets no marker.
  if (held < 0 || held >= platformCount() || !m_panels[held]) return;
  Widget& marker = m_layout.get("dyimg_zhanling");
  const Widget& panel = *m_panels[held];
  marker.setVisible(true);
  marker.setPosition(
      {panel.position().x + panel.size().width / 2, panel.position().y - marker.size().height / 2});
  m_heldShown = held;
}

void PrepareArenaLayerNew::showInformation() {
  m_layout.setText("dylab_integral", player().DayLimitArenaLeftChallengeTimes);
  const bool holdsSelected = player().ArenaHoldPlatform == m_selected;
  // The count's "+" goes with the count.
  for (const std::string_view name :
       {"dybtn_challenge_strong", "dylab_zuo", "dylab_you", "dylab_integral", "dybtn_buy"}) {
    m_layout.setVisible(name, !holdsSelected);
  }
  m_layout.setEnabled("dybtn_challenge_strong", !holdsSelected);
  showHold();
  m_layout.setText("dylab_record_defeat", player().ArenaRecord);
  m_layout.setText("dylab_record_lose", player().ArenaFailedRound);
  m_layout.setText("dylab_prestige", player().ArenaPrestige);
  showPlatformLabels();
}

void PrepareArenaLayerNew::showHold() {
  Widget& marker = m_layout.get("dyimg_zhanling");
  if (player().ArenaHoldBeginTime == 0) {
    marker.setVisible(false);
    m_layout.setText("dylab_no_own", uiText("wei_zhan_ling_ling_mai"));
    m_layout.setText("dylab_own_time", "");
    return;
  }
  m_layout.setText("dylab_no_own", uiText("zhan_ling_zhong"));
  // With an end at 1000 and a server time of 940 the text counts 60; at exactly 1000 it still
  // shows 0, and at 1001 the hold has run out.
  const int left = clampedDifference(player().ArenaHoldEndTime, player().getServerTime());
  if (left >= 0) return m_layout.setText("dylab_own_time", Countdown::inMinutes(left));

  m_layout.setText("dylab_own_time", "");
  marker.setVisible(false);
  // Asked again until the sync clears the hold, but never while the last asking is unanswered.
  if (player().ArenaHoldPlatform != kNobody &&
      !WaitRequestLayer::isRequestInProcess(static_cast<uint16_t>(m_checkOut))) {
    m_checkOut = ArenaModule::instance()->checkOutHoldPrize();
  }
}

// Deals with a sent challenge in three ways: waits while no answer is in, gives up when the reply
// is lost, and takes the report once the module says that it is back.
void PrepareArenaLayerNew::takeReport() {
  ArenaModule& arena = *ArenaModule::instance();
  if (m_challengeSent && !arena.battleIsBack() &&
      answerOf(m_challengeRequest) == Answer::ReplyLost) {
    // A cut link took the report that the battle needs; the server counted the challenge.
    m_challengeSent = false;
    return GameMainScene::showTips(uiText("lian_jie_duan_kai_wei_neng_kai_zhan"));
  }
  if (!m_challengeSent || !arena.battleIsBack()) return;
  if (SCBattleReportDetailWraper report; arena.getBattleReport(report)) {
    if (report.ArenaIsBattle != 0) {
      GameMainScene::switchActiveLayer(ArenaPreChallengeLayerNew::create(report));
    } else {
      GameMainScene::showTips(uiText("gai_ling_mai_zheng_zai_bei_gong_da"));
      if (m_selected != ArenaRules::kNoPlatform) m_cooldowns[m_selected] = kBusyCooldownSeconds;
      m_challengeSent = false;
    }
  }
  // Clears the module's flag whatever the report held, so that the next refresh does not take the
  // same battle again.
  arena.setBattleIsBack(false);
}

// Checks in order: no attempts left leads to the purchase, no selection does nothing, no hold
// sends at once, and an existing hold is given up only after the player agrees.
void PrepareArenaLayerNew::challenge() {
  if (player().DayLimitArenaLeftChallengeTimes <= 0) return buyChallenge();
  if (m_selected == ArenaRules::kNoPlatform) return;
  if (player().ArenaHoldPlatform == kNobody) return sendChallenge();
  addChild(UITipLayer::createQuestion(uiText("nin_shi_fou_fang_qi_dang_qian_yi_zhan_ling"), this,
                                      [this] {
                                        ArenaModule::instance()->checkOutHoldPrize();
                                        sendChallenge();
                                      }),
           kBoxZ);
}

// The flag makes takeReport watch for the battle, and the request number lets it notice a lost
// reply.
void PrepareArenaLayerNew::sendChallenge() {
  m_challengeSent = true;
  m_challengeRequest = ArenaModule::instance()->arenaChallengeStrong(m_selected, activeLineUp());
}

// Passes the VIP check and then the diamond check before anything is asked; the purchase itself is
// sent only from the answer to the question.
void PrepareArenaLayerNew::buyChallenge() {
  const int vip = player().VipLevel;
  if (!VipUtill::showVipTip(VipConfig::ArenaChallengePurchases, vip, this)) return;
  const int bought = player().DayLimitArenaBuyChallengeTimes;
  const int price = ArenaRules::challengePrice(
      TableUtil::getOptionalConfig(Option::ArenaChallengeFirstPrice),
      TableUtil::getOptionalConfig(Option::ArenaChallengePriceRise),
      TableUtil::getOptionalConfig(Option::ArenaChallengePriceCap), bought);
  if (!DiamondCheck::affords(price, *this, kBoxZ)) return;

  const int limit =
      std::max(VipTableUtil::getVipConfig(VipConfig::ArenaChallengePurchases, vip), 0);
  const std::string text =
      formatText(uiText("jing_ji_chang_shi_lian_ta_tiao_zhan"), price, bought, limit);
  addChild(UITipLayer::createQuestion(
               ArenaRules::cutToWholeCharacters(text, kLongestPurchaseText), this,
               [this] {
                 // Reads the count anew, unlike the outer value of the same name, which was fixed
                 // when the price was worked out.
                 const auto bought = [] {
                   return int64_t{LogicPlayer::instance()->DayLimitArenaBuyChallengeTimes};
                 };
                 whenAnsweredMoved(
                     TradeModule::instance()->buyItem(BuyType::ArenaChallenges),
                     {{bought, Move::Rise}}, [](bool agreed) {
                       if (!agreed) return;
                       GameMainScene::showTips(uiText("tiao_zhan_ci_shu_gou_mai_cheng_gong"));
                     });
               }),
           kPurchaseBoxZ);
}
