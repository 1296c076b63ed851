#include "cscommon/battle/BattleHero.h"

#include <algorithm>
#include <bit>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/battle/BattleEvent.h"
#include "cscommon/battle/HeroState.h"

// The states that skills set on a fighter: how they begin, run down by round and end.

namespace {

/// A stat raised for this many rounds lasts the battle, and is not announced.
constexpr int kWholeBattle = 30;

bool isFlat(const SkillInfo& skill) { return skill.buff.X != 0; }

int& addChangedBy(const SkillInfo& skill, BattleStats::Value& stat) {
  return isFlat(skill) ? stat.flatAdd : stat.percentAdd;
}

}  // namespace

std::array<bool, kHeroStateCount> BattleHero::getBufState() const {
  std::array<bool, kHeroStateCount> flags{};
  std::ranges::transform(m_states, flags.begin(), &BuffStateT::isOn);
  return flags;
}

void BattleHero::takeEffectOf(const BattleHero& setter, int state, const SkillInfo& skill) {
  const bool raisedStat = addAttributeBuf(skill, state);
  if (raisedStat && skill.buff.ROUND == kWholeBattle) return;
  if (m_event) m_event->doStateChange(setter.m_seat, m_seat, skill);
}

void BattleHero::doStateEnd(int state) {
  BuffStateT& ending = m_states[state];
  ending.count = BuffStateT::kOff;
  noteSet(state);
  if (!ending.skill) return;

  clrAttributeBuf(*ending.skill, state);
  ending.skill = nullptr;
  if (m_event) m_event->doStateChange(m_seat, state);
}

void BattleHero::useUpState(int state) {
  logHeroState(state);
  doStateEnd(state);
}

void BattleHero::runDownStates() {
  // State by state upwards, each as it stands when its turn comes: healing and hurting can begin
  // or end a later state.
  for (uint32_t due = m_setStates & kStatesRunDownByRound; due != 0;) {
    const int state = std::countr_zero(due);
    if (state >= HS_ADD_BLOOD && state <= HS_SUB_BLOOD_LAST) applyEachRound(state);
    runDown(state);
    due = m_setStates & kStatesRunDownByRound & ~heroStateBits(0, state);
  }
}

void BattleHero::consumeFaintAction() {
  for (int stun = HS_FAINT; stun <= HS_FAINT_LAST; ++stun) runDown(stun);
}

void BattleHero::applyEachRound(int state) {
  const SkillInfo* skill = m_states[state].skill;
  if (m_states[state].count < 1 || !skill) return;

  logHeroState(state);
  const int baseLife = m_stats[BattleStat::Life].base;
  const int amount =
      isFlat(*skill) ? skill->buff.MUN : wrappingProduct(skill->buff.MUN, baseLife) / 1000;
  if (state == HS_ADD_BLOOD) {
    doStateRecoverHp(m_seat, amount, *skill);
  } else {
    doStateDamage(m_seat, amount, *skill);
  }
}

void BattleHero::runDown(int state) {
  int& count = m_states[state].count;
  if (count == 0) {
    doStateEnd(state);
  } else if (count > 0 && state != HS_SOUL) {
    // Still set, and nothing else follows from its count.
    --count;
  } else {
    count = count > 0 ? count - 1 : BuffStateT::kOff;
    noteSet(state);
  }
}

bool BattleHero::addAttributeBuf(const SkillInfo& skill, int state) {
  const auto stat = statRaisedBy(state);
  if (!stat) return false;

  logHeroState(state);
  int& bonus = addChangedBy(skill, m_stats[*stat]);
  bonus = wrappingSum(bonus, skill.buff.MUN);
  noteStat(*stat);
  if (stat == BattleStat::Life) setLife(getMaxLife());
  return true;
}

void BattleHero::clrAttributeBuf(const SkillInfo& skill, int state) {
  const auto stat = statRaisedBy(state);
  if (!stat) return;
  addChangedBy(skill, m_stats[*stat]) = 0;
  noteStat(*stat);
}
