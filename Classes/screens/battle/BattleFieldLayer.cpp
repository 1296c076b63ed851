/*
 * Runs a battle by alternating between the rules in `BattleLogic` and the figures in the role
 * layer. Each frame `update` runs the skill buttons and the wait, and computes one more step once
 * the figures have shown the last. The rules report what happened as events, which the base class
 * passes to the figures. Taps on the portraits go straight to the rules through `cast`, with the
 * figures frozen meanwhile. A skip cuts the figures off and lets the rules run on alone, a step a
 * frame. The gauges are not driven by events but read from the rules at a fixed interval.
 */
#include "Classes/screens/battle/BattleFieldLayer.h"

#include <algorithm>

#include "Classes/modules/BattleModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/battle/BattleRoleLayer.h"
#include "Classes/ui/guide/GuideFinger.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/lookups/CheckpointTableUtil.h"
#include "cscommon/lookups/VipTableUtil.h"
#include "engine/Actions.h"
#include "engine/draw/Texture.h"

using namespace engine;

namespace {

constexpr std::string_view kLayoutFile = "cocosui/battlefield_1.json";

constexpr float kLeadInSeconds = 3;
constexpr float kClosingSeconds = 1;
constexpr float kHudInterval = 0.2f;
constexpr float kNoticeSeconds = 2;
constexpr int kLastGuidedLevel = 3;
constexpr int kFingerZ = 12;

// The state's own checkpoint decides the picture; the fallback serves when either number is zero
// or negative.
std::string_view backgroundOf(const BattleState& state, std::string_view fallback) {
  if (state.chapter <= 0 || state.checkpoint <= 0) return fallback;
  return CheckpointTableUtil::instance()->getChapter(state.chapter, state.checkpoint).SCENCE;
}

}  // namespace

bool BattleFieldLayer::init(const BattleState& state, bool canSkip, std::string_view background) {
  // The pictures of the battle, and of what it may show, have their room before the fight.
  const engine::Texture::RoomAhead roomAhead;
  GameMainScene::showMoneyLayer(false);
  // There is no role layer yet, so the passives that open the battle are not shown.
  m_logic = BattleModule::instance()->getBattleLogic();
  m_logic->reset(this, state);

  // The rules must hold the fighters by now, since `loadField` reads them through `fighterAt` to
  // build the portraits.
  loadField(kLayoutFile, backgroundOf(state, background));
  setUpSkills();
  setUpHud(canSkip);
  m_roles = BattleRoleLayer::create(seatPlaces(), *this);
  addRoleLayer(m_roles);

  // After all that shows at once, which comes first to a place on a page.
  preload(state);

  // Holds back the first step only; buttons and gauges already run.
  m_wait = kLeadInSeconds;
  everyFrame([this](float seconds) { update(seconds); });
  every(kHudInterval, [this] { refreshHud(); });
  return true;
}

void BattleFieldLayer::setUpSkills() {
  for (int seat = 0; seat < battle_seats::kPerSide; ++seat) {
    ImageView* button = skillButton(seat);
    if (!button) continue;
    // Looked up from the button's parent, because the frames are clones and each has a label of
    // this name.
    Label& cost = Layouts::require<Label>(*button->parent(), kLayoutFile, "dyimg_rage");
    // `m_skills[seat]` is filled exactly where `skillButton(seat)` is not null. Later code relies
    // on this and tests only the button before it uses the skill.
    m_skills[seat].emplace(*button, cost, [this, seat] { cast(seat); });
    m_skills[seat]->setCost(m_logic->getSkillAngerNum(seat));
  }
}

void BattleFieldLayer::setUpHud(bool canSkip) {
  m_layout.setText("dylab_AngerNum", 0);
  m_layout.setText("dylab_allAngerNum", BattleLogic::kMaxAnger);
  m_layout.setText("dyalab_round", m_roundsLeft);
  setVisibleGuide(false);
  m_layout.setVisible("vip_kuang", false);
  m_layout.setEnabled("Button_39", canSkip);
  m_layout.onTap("Button_39", [this] { skip(); });
  // What a full enemy bar stands for, so it is read before the first step is computed.
  m_enemyLifeAtStart = m_logic->getRightHp();
  m_bench.fill(m_layout, *m_logic);
}

void BattleFieldLayer::onExit() {
  GameMainScene::showMoneyLayer(true);
  BattleSceneBase::onExit();
}

// The course of the battle.

void BattleFieldLayer::update(float seconds) {
  if (m_finished) return;
  // Comes before the wait is checked, so cool-downs also run during the lead-in and the closing
  // pause.
  for (int seat = 0; seat < battle_seats::kPerSide; ++seat) {
    if (m_skills[seat]) m_skills[seat]->update(seconds, canAfford(seat));
  }

  // Goes on falling below zero while the figures are busy, which does no harm: a new pause is
  // assigned, not added.
  m_wait -= seconds;
  if (m_wait > 0) return;
  if (m_logic->isFinish()) {
    // The last skill's name would stand behind the host's result banner.
    hideSkillName();
    m_finished = true;
  } else if (m_skipping || (m_roles->getInitRoleFinish() && m_roles->isActionOver())) {
    step();
  }
}

void BattleFieldLayer::step() {
  m_logic->buffProcess();
  // True means the round goes on. Only when it is out of steps is the next round tried, and when
  // that fails too the closing pause begins, after which `update` asks `isFinish`.
  if (m_logic->nextStep()) return;

  if (m_logic->nextRound()) {
    hideSkillName();
    m_roles->resetRoundRecoverHP();
  } else {
    m_wait = m_skipping ? 0 : kClosingSeconds;
  }
}

void BattleFieldLayer::onFallen(int seat) {
  // Only the left side has buttons and guidance to take away.
  if (!battle_seats::isLeft(seat)) return;
  setDeadSkillVisble(seat);
  // Any death on the left cancels a finger that has not appeared yet; one already shown goes with
  // seat 0.
  m_guidePending = false;
  if (seat == 0) dismissFinger();
}

// What the player can do.

bool BattleFieldLayer::canAfford(int seat) const {
  // Unsigned, as the rules compare: the cost -1 of a finished battle is never met.
  return m_logic->getAngerNum() >= static_cast<unsigned>(m_logic->getSkillAngerNum(seat));
}

void BattleFieldLayer::cast(int seat) {
  // The finger goes at the first tap, even if the cast is refused below.
  dismissFinger();
  if (m_logic->isFinish() || !m_logic->getIsCanPlayHandSkill(seat) || m_roles->isFrozen()) return;
  // After a skip nothing plays that would thaw the field.
  if (!m_skipping) m_roles->setAllAniStop(true);
  m_logic->processGesture(seat);
  m_skills[seat]->startCoolDown(m_logic->getSkillCdNum(seat));
}

void BattleFieldLayer::skip() {
  // A player without the right to skip gets a notice for two seconds, and the battle goes on
  // unchanged.
  if (VipTableUtil::getVipConfig(VipConfig::SkipBattle, LogicPlayer::instance()->VipLevel) < 1) {
    Widget& notice = m_layout.get("vip_kuang");
    notice.setVisible(true);
    notice.runAction(act::sequence({act::delay(kNoticeSeconds), act::hide()}));
    return;
  }
  Button& button = m_layout.button("Button_39");
  button.setTouchable(false);
  button.setBright(false);
  m_skipping = true;
  // From here events no longer reach the figures, while `update` steps the rules each frame
  // without asking whether the figures are done.
  stopShowing();
}

void BattleFieldLayer::doChangeHeroSkillView(int seat) {
  if (m_skipping || !skillButton(seat)) return;
  showPortrait(seat);
  m_skills[seat]->setCost(fighterAt(seat).getHandSkill().skill.COST);
  // Zero seconds pass, so this only tells the button whether the new cost can be met.
  m_skills[seat]->update(0, canAfford(seat));
}

void BattleFieldLayer::setDeadSkillVisble(int seat) {
  if (skillButton(seat)) m_skills[seat]->hide();
}

// The gauges.

void BattleFieldLayer::refreshHud() {
  const unsigned anger = m_logic->getAngerNum();
  m_layout.setText("dylab_AngerNum", anger);
  m_layout.bar("ProgressBar_64").setPercent(percentOf(anger, BattleLogic::kMaxAnger));
  // Cut down to a whole percent: 99.9 shows as 99, so the bar is full only while no life is
  // missing.
  m_layout.bar("ProgressBar_65")
      .setPercent(std::trunc(percentOf(m_logic->getRightHp(), m_enemyLifeAtStart)));
  guideToFirstSkill();
  showRoundsLeft();
  m_bench.refresh(*m_logic);
}

void BattleFieldLayer::showRoundsLeft() {
  const int left = std::max(BattleLogic::kLastRound - m_logic->getCurRound(), 0);
  // Called at every refresh, so without this the counter would start its animation again each
  // time.
  if (left == m_roundsLeft) return;
  m_roundsLeft = left;
  Label& counter = m_layout.label("dyalab_round");
  counter.setText(left);
  counter.runAction(act::sequence(
      {act::scaleTo(0.1f, 1.7f), act::scaleTo(0.1f, 2), act::delay(0.2f), act::scaleTo(0.05f, 1)}));
}

void BattleFieldLayer::guideToFirstSkill() {
  // Level 3 still gets the finger, level 4 does not.
  if (!m_guidePending || LogicPlayer::instance()->getPreLevel() > kLastGuidedLevel) return;
  const auto first = std::ranges::find_if(m_skills, [](auto& skill) { return skill.has_value(); });
  // The place in `m_skills` is the seat. Until that first skill can be paid for, the guide stays
  // pending and the next refresh tries again.
  if (first == m_skills.end() || !canAfford(static_cast<int>(first - m_skills.begin()))) return;
  m_guidePending = false;
  GuideFinger::pointAt(m_layout.get("dypan_skill"), {0, 0}, kFingerZ);
}

void BattleFieldLayer::dismissFinger() { GuideFinger::removeFrom(m_layout.get("dypan_skill")); }
