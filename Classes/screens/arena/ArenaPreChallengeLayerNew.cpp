/*
 * Shows both line-ups before an arena fight, sells the life and attack boosts, then runs the
 * battle and reports its result. One repeating refresh drives the screen: it updates the boost
 * texts, starts a battle that begin has asked for, and settles boosts whose request is not out. A
 * boost goes from press to price prompt to request, and its percentage in the player's fields is
 * watched for the outcome. The end of a battle sends the result, clears the battle buffs and
 * returns to the preparation screen.
 */
#include "Classes/screens/arena/ArenaPreChallengeLayerNew.h"

#include <fmt/core.h>

#include <cstdlib>

#include "Classes/modules/ArenaModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/arena/ArenaRules.h"
#include "Classes/screens/arena/PrepareArenaLayerNew.h"
#include "Classes/screens/battle/PlayerBattle.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/base/TextFormat.h"
#include "cscommon/battle/ReportBattle.h"
#include "cscommon/lookups/PriceTableUtil.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/SocialTables.h"

using namespace engine;

namespace {

constexpr float kRefreshSeconds = 0.2f;
constexpr int kSlots = 6;
constexpr int kLineUpSize = 10;
constexpr int64_t kVacant = -1;
constexpr int kEmpty = -1;
/// Refreshes without a change after which an unsent boost counts as refused.
constexpr int kPatience = 2;

LogicPlayer& player() { return *LogicPlayer::instance(); }

// What differs between the two boosts: widget names, price, texts, and member pointers to the
// player's percentage and the module's request, so one code path serves both.
struct BoostLook {
  std::string_view button;
  std::string_view label;
  int priceId;
  std::string_view priceText;
  std::string_view success;
  std::string_view failure;
  int32_t SyncedValues::*percent;
  int (ArenaModule::*request)();
};

// Indexed by Boost, so the life row and the attack row must match kLife and kAttack.
constexpr BoostLook kBoosts[] = {
    {"dybtn_ehance_life", "dylab_ehance_life", PriceId::ArenaLifeBoost, "gu_wu_sheng_ming_hua_fei",
     "gu_wu_sheng_ming_cheng_gong", "gu_wu_sheng_ming_shi_bai", &SyncedValues::ArenaEhanceLife,
     &ArenaModule::ehanceArenaLife},
    {"dybtn_ehance_atk", "dylab_ehance_atk", PriceId::ArenaAttackBoost, "gu_wu_gong_ji_hua_fei",
     "gu_wu_gong_ji_cheng_gong", "gu_wu_gong_ji_shi_bai", &SyncedValues::ArenaEhanceAtk,
     &ArenaModule::ehanceArenaAtk},
};

int percentOf(const BoostLook& look) { return player().*look.percent; }

std::string percentText(int percent) { return fmt::format("{}%", percent); }

PBBattleArrayWraper activeLineUp() {
  return player().getBattleArrayGroup(player().BattleArrayActive);
}

}  // namespace

bool ArenaPreChallengeLayerNew::init(SCBattleReportDetailWraper& report) {
  m_report = report;
  m_lineUp = activeLineUp();
  const int captainIndex = m_lineUp.CaptainIndex;
  // The index is checked against the ten places before use. An index of 10 or -1 gives kEmpty, and
  // begin then leads to the preparation screen instead of a fight.
  m_captain =
      captainIndex >= 0 && captainIndex < kLineUpSize ? m_lineUp.BattleChar[captainIndex] : kEmpty;
  // The percentages held on entry are the baseline, so only a later rise counts as a new boost.
  for (const Boost kind : {kLife, kAttack}) m_lastPercent[kind] = percentOf(kBoosts[kind]);

  loadLayout("cocosui/jingjichang_1.json");
  m_blankHead = m_layout.within("pl_herro");
  m_blankHead.root().removeFromParent();
  m_blankHead.root().setVisible(true);
  showLineUps();
  m_layout.setText("lab_l_name", player().BaseNickName);
  m_layout.setText("lab_r_name", m_report.DeferName);
  showBoosts();
  showBoostTime();

  m_layout.onTap("btn_begin", [this] { begin(); });
  m_layout.onTap("dybtn_ehance_life", [this] { boost(kLife); });
  m_layout.onTap("dybtn_ehance_atk", [this] { boost(kAttack); });
  every(kRefreshSeconds, [this](float seconds) { updateInfo(seconds); });
  return true;
}

void ArenaPreChallengeLayerNew::showLineUps() {
  for (int slot = 0; slot < kSlots; ++slot) {
    const int packIndex = m_lineUp.BattleChar[slot];
    // Slots count from 0 and widgets from 1: slot 0 fills img_001 and img_001r. A negative pack
    // index leaves the left one without a head.
    if (packIndex >= 0) {
      showHead(m_layout.image(fmt::format("img_00{}", slot + 1)),
               player().getServantPack(packIndex));
    }
    showHead(m_layout.image(fmt::format("img_00{}r", slot + 1)), m_report.DefServant[slot]);
  }
}

void ArenaPreChallengeLayerNew::showHead(ImageView& slot,
                                         const PBPlayerServantCoreWraper& servant) {
  if (servant.IdType == kEmpty) return;
  const ModelElement& model = ServantLook::modelOf(servant.IdType);
  const Layout head = m_blankHead.clone();
  head.setImage("img_hand", model.HEAD);
  const ServantLook::Rank* rank = model.valid ? ServantLook::rank(model.TONE) : nullptr;
  head.setImage("img_lv_kuang", rank ? rank->frame : "");
  head.root().setPosition({0, 0});
  slot.addChild(&head.root());
}

void ArenaPreChallengeLayerNew::showBoostTime() {
  m_layout.setText("dylab_ehance_time",
                   ArenaRules::boostTimeText(
                       clampedDifference(player().ArenaEhanceEndTime, player().getServerTime()),
                       uiText("miao"), uiText("fen_zhong")));
}

void ArenaPreChallengeLayerNew::showBoosts() {
  for (const BoostLook& look : kBoosts) m_layout.setText(look.label, percentText(percentOf(look)));
}

void ArenaPreChallengeLayerNew::updateInfo(float) {
  showBoostTime();
  // The flag is cleared before the battle starts, so a tap on begin gives one start, at the next
  // refresh.
  if (std::exchange(m_battleRequested, false)) startBattle();
  showBoosts();
  if (m_judging) judgeUnsent();
}

void ArenaPreChallengeLayerNew::begin() {
  if (m_battle) return;
  // Without a captain there is no fight, and no other way off this screen.
  if (m_captain == kEmpty) {
    return GameMainScene::switchActiveLayer(PrepareArenaLayerNew::create(0));
  }
  // The buffs go on before the refresh that builds the battle state from the player's team.
  heroAddBuff();
  m_battleRequested = true;
}

void ArenaPreChallengeLayerNew::heroAddBuff() {
  // Old buffs are cleared first, so tapping begin twice does not stack them.
  player().cleanBattleBuff();
  std::vector<ArenaRules::BoostStep> steps;
  for (const EncouragingElement& row : EncouragingTable::instance()->getAllEncouragingElement()) {
    steps.push_back({row.TYPE, row.NUM, row.SKILLID});
  }
  for (const int buff :
       ArenaRules::boostBuffs(steps, player().ArenaEhanceLife, player().ArenaEhanceAtk)) {
    player().addBattleBuff(buff);
  }
}

void ArenaPreChallengeLayerNew::startBattle() {
  // A vacant platform needs no battle, so a win is sent at once.
  if (m_report.DefID == kVacant) {
    player().sendGameMsg(CSArenaBattleResultWraper{
        .ArenaIndex = m_report.ArenaIndex, .isWin = 1, .ArrArenaBattleResult = activeLineUp()});
    return GameMainScene::switchActiveLayer(PrepareArenaLayerNew::create(m_report.ArenaIndex));
  }
  const LogicPlayer::Team left = player().getActiveBattleArray();
  switchToBattleField(makeBattleState(left, m_report, static_cast<int>(lrand48())));
}

void ArenaPreChallengeLayerNew::switchToBattleField(const BattleState& state) {
  m_battle = PlayerBattle::open(*this, state, /*canSkip=*/false,
                                [this](const BattleFinishData& outcome) { report(outcome.win); });
}

void ArenaPreChallengeLayerNew::report(bool won) {
  player().sendGameMsg(CSArenaBattleResultWraper{.ArenaIndex = m_report.ArenaIndex,
                                                 .isWin = won ? 1 : 0,
                                                 .ArrArenaBattleResult = activeLineUp()});
  switchBack();
}

void ArenaPreChallengeLayerNew::switchBack() {
  if (m_battle) m_battle->close();
  m_battle = nullptr;
  player().cleanBattleBuff();
  // Back on the platform fought: the hold that a win brings is not synced yet.
  GameMainScene::switchActiveLayer(PrepareArenaLayerNew::create(m_report.ArenaIndex),
                                   MoneyBar::Shown, Music::PlayMain);
}

void ArenaPreChallengeLayerNew::boost(Boost kind) {
  // The press is noted even while boosts are being judged; it then opens no prompt, and
  // judgeUnsent settles it.
  m_pressed[kind] = true;
  if (m_judging) return;
  const BoostLook& look = kBoosts[kind];
  const int price = PriceTable::instance()->getPriceElement(look.priceId).NUMBER;
  if (player().MoneyCoin < price) {
    addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("suo_xv_jin_bi_bu_zu")));
    return;
  }
  const auto closed = [this, kind](Node* sender) {
    // Either way of closing the prompt starts the judging. After a cancel the press stays marked,
    // so judgeUnsent ends it as a failure if the percentage does not rise.
    m_judging = true;
    if (!UITipLayer::isOk(sender)) return;
    // From here the boost belongs to judgeSent; judgeUnsent skips it while m_sent is set.
    m_sent[kind] = true;
    m_pressed[kind] = false;
    const BoostLook& look = kBoosts[kind];
    const auto percent = [&look] { return int64_t{percentOf(look)}; };
    const auto endTime = [] { return int64_t{LogicPlayer::instance()->ArenaEhanceEndTime}; };
    whenAnsweredMoved((ArenaModule::instance()->*look.request)(),
                      {{percent, Move::Rise}, {endTime, Move::Any}},
                      [this, kind](bool agreed) { judgeSent(kind, agreed); });
  };
  addChild(UITipLayer::createTip(UITipLayer::Kind::OkCancel,
                                 formatText(uiText(look.priceText), price), {this, closed}));
}

void ArenaPreChallengeLayerNew::judgeSent(Boost kind, bool agreed) {
  // Cleared before announce, which works out m_judging from these flags. The new percentage
  // becomes the baseline so that judgeUnsent does not announce the same rise again.
  m_sent[kind] = false;
  m_lastPercent[kind] = percentOf(kBoosts[kind]);
  m_rises[kind] = 0;
  announce(kind, agreed);
}

void ArenaPreChallengeLayerNew::judgeUnsent() {
  bool judged = false;
  for (const Boost kind : {kLife, kAttack}) {
    if (m_sent[kind]) continue;
    const int percent = percentOf(kBoosts[kind]);
    // A rise from 10 to 20 counts as success and is announced below in the same pass. An unchanged
    // percentage fails only a pressed boost, and only once the patience is used up.
    if (percent > m_lastPercent[kind]) {
      ++m_rises[kind];
    } else if (percent == m_lastPercent[kind] && m_pressed[kind] && m_refreshCount > kPatience) {
      m_pressed[kind] = false;
      judged = true;
      announce(kind, false);
    }
    if (m_rises[kind] != 0) {
      m_pressed[kind] = false;
      m_rises[kind] = 0;
      judged = true;
      announce(kind, true);
    }
    m_lastPercent[kind] = percent;
  }
  // Counted from 0, three passes bring it to 3, above kPatience, so the fourth pass, after about
  // 0.8 seconds, refuses a pressed boost.
  m_refreshCount = judged ? 0 : m_refreshCount + 1;
}

void ArenaPreChallengeLayerNew::announce(Boost kind, bool success) {
  const BoostLook& look = kBoosts[kind];
  GameMainScene::showTips(uiText(success ? look.success : look.failure));
  // Judging goes on while a boost is still sent or pressed; when it stops, boost can open a prompt
  // again.
  m_judging = m_sent[kLife] || m_sent[kAttack] || m_pressed[kLife] || m_pressed[kAttack];
}
