// How RoleLayerBase shows numbers, and the beginning and end of states.

#include "Classes/screens/battle/BattleMarks.h"
#include "Classes/screens/battle/FloatingTexts.h"
#include "Classes/screens/battle/RoleLayerBase.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/battle/BattleHero.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"

using namespace engine;

namespace {

constexpr float kHealFlightSeconds = 0.3f;
/// The numbers at the end of a round follow each other at this interval.
constexpr float kNumberInterval = 0.5f;
// Lets the state's label appear shortly before its number.
constexpr float kStateDamageLead = 0.2f;

/// The next place in a row of numbers, as its delay.
float takeTurn(int& shownSoFar) { return static_cast<float>(shownSoFar++) * kNumberInterval; }

}  // namespace

// Numbers.

void RoleLayerBase::PlayDamage(const DamageProcess& damage) {
  for (const HeroState weakness : {HS_HURT_FLAT, HS_HURT_PERCENT, HS_HURT_PERCENT_2}) {
    // Checked on the first hit only, so an attack of three hits names each weakness once and not
    // three times.
    if (damage.isFirstHit && fighterAt(damage.seat).getState(weakness)->isOn()) {
      ShowStateLable(damage.seat, stateRow(weakness).TEXT);
    }
  }
  FloatingTexts::damage(figureAt(damage.seat), damage.value, 0);
  figureAt(damage.seat).flashLife();
}

void RoleLayerBase::PlayFightText(int seat, std::string_view textKey) {
  m_owner->shake();
  FloatingTexts::shout(figureAt(seat), uiText(textKey));
  // The recoil ends by placing the figure at its home seat, wherever it stood when the text came
  // up.
  figureAt(seat).recoil();
}

void RoleLayerBase::doRecoverHPAction(int source, int target, int amount, const SkillInfo& skill) {
  const float delay = fighterAt(source).getHitAniTime(skill, 0, kHealFlightSeconds);
  FloatingTexts::heal(figureAt(target), amount, delay);
  figureAt(target).flashLife();
}

void RoleLayerBase::doStateDamageAction(int target, int amount, const SkillInfo& skill) {
  // Returns before taking a turn, so damage that is not shown leaves no gap in the row.
  if (amount <= 0) return;
  // The third damage number of a round gets a delay of 2 * 0.5 = 1.0 s: its label comes at 1.0 and
  // the number at 1.2. The life bar does not wait for either.
  const float delay = takeTurn(m_stateDamageNumbers);
  FloatingTexts::damage(figureAt(target), amount, delay + kStateDamageLead);
  doStateShowLableAction(target, skill, delay);
  figureAt(target).flashLife();
}

void RoleLayerBase::doStateRecoverHPAction(int source, int target, int amount,
                                           const SkillInfo& skill) {
  FloatingTexts::heal(figureAt(target), amount, 0);
  figureAt(target).flashLife();
  // Here only the label queues up, and it appears over the source, while the number rises from the
  // target at once. Heals count their turns apart from damage, so the two rows can run side by
  // side.
  doStateShowLableAction(source, skill, takeTurn(m_stateHealNumbers));
}

void RoleLayerBase::resetRoundRecoverHP() {
  // Without the reset, the delays would keep growing by half a second per number from round to
  // round.
  m_stateDamageNumbers = 0;
  m_stateHealNumbers = 0;
}

// Labels.

void RoleLayerBase::ShowStateLable(int seat, std::string_view text, float delay) {
  if (isGiven(text)) FloatingTexts::state(figureAt(seat), text, delay);
}

void RoleLayerBase::ShowStateInsertLable(int seat, std::string_view text) {
  // Has to come before the hold, so that a state without a text does not stop the battle for a
  // label nobody sees.
  if (!isGiven(text)) return;
  ShowStateLable(seat, text);
  // While this is set, update skips playBattle, so the countdown and the queues stand still too. A
  // hand skill plays on regardless.
  m_heldByLabel = true;
  // Not on the label, which may leave with its figure before it has let the battle go on.
  runAction(act::sequence(
      {act::delay(FloatingTexts::kStateSeconds), act::call([this] { m_heldByLabel = false; })}));
}

void RoleLayerBase::doStateShowLableAction(int seat, const SkillInfo& skill, float delay) {
  const auto state = stateOf(skill);
  // Relies on the order of the enum: the states that heal or hurt each round must stay together
  // between these two, both ends included. Others get no label here.
  if (state && *state >= HS_ADD_BLOOD && *state <= HS_SUB_BLOOD_LAST) {
    ShowStateLable(seat, stateRow(*state).TEXT, delay);
  }
}

// States.

void RoleLayerBase::doStateChange(int setter, int target, const SkillInfo& skill) {
  const auto state = stateOf(skill);
  // A skill that sets no state changes nothing on the figure.
  if (!state) return;
  RoleShowData& figure = figureAt(target);
  // The states that a fighter dies in run out unreported.
  if (state == HS_SOUL) {
    for (int other = 0; other < kHeroStateCount; ++other) {
      // A state without a skill is no longer held, so its icon is taken away here, as no separate
      // report of its end will do it.
      if (!fighterAt(target).getState(other)->skill) figure.removeBuffIcon(other);
    }
  }

  announceState(setter, target, *state, skill.buff);
  if (const auto shader = shaderOfState(*state)) UIUtil::setShaderType(figure.armature(), *shader);
  const std::string_view icon = stateRow(*state).RESOURCES;
  // The state's number is passed along because removeBuffIcon later finds the icon by it.
  if (isGiven(icon)) figure.setBuffIcon(icon, *state);
}

void RoleLayerBase::announceState(int setter, int target, int state, const BuffElement& buff) {
  // The plain and the holding text appear over the one who set the state, a bonus over the one who
  // receives it. The holding text and the bonus make the battle wait.
  switch (labelOfState(state)) {
    case StateLabel::None: return;
    case StateLabel::Text: return ShowStateLable(setter, stateRow(state).TEXT);
    case StateLabel::HoldingText: return ShowStateInsertLable(setter, stateRow(state).TEXT);
    case StateLabel::Bonus:
      return ShowStateInsertLable(
          target, bonusText(fighterAt(target).getStats(), statShownBy(state, buff), buff.X != 0));
  }
}

void RoleLayerBase::doStateChange(int seat, int state) {
  // Accepts 0 up to kHeroStateCount - 1; other numbers are ignored before they can reach the state
  // tables.
  if (state < 0 || state >= kHeroStateCount) return;
  // These two are named as they take effect.
  if (state == HS_CONFUSE) ShowStateLable(seat, stateRow(state).TEXT);
  if (state == HS_ABS_DEFENSE) ShowStateInsertLable(seat, stateRow(state).TEXT);

  figureAt(seat).removeBuffIcon(state);
  // When this state runs out on a fighter with less than 1 life, the owner is told of the death
  // and the shader stays as it is. With life left, the fighter is treated like one losing any
  // other state.
  if (state == HS_SOUL && fighterAt(seat).getCurHp() < 1) {
    m_owner->doHeroDead(seat);
  } else if (shaderOfState(state)) {
    // Only states that have a shader reset it, so the end of another state does not disturb the
    // figure's look.
    UIUtil::setShaderType(figureAt(seat).armature(), MyShaderType::Normal);
  }
}
