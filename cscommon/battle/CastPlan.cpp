/*
 * Sets up which skill a fighter uses on each turn, either as written choices or as raw draws that
 * are decoded when their turn comes. Both set-ups start the turn count again.
 */
#include "cscommon/battle/CastPlan.h"

#include <algorithm>

#include "cscommon/base/Host.h"
#include "cscommon/base/SysRandom.h"

using enum CastPlan::Choice;

CastPlan::CastPlan() {
  static constexpr auto kByTurns = [] {
    std::array<Choice, kLength> choices{};
    for (int turn = 0; turn < kLength; ++turn) choices[turn] = Choice{turn % 2};
    return choices;
  }();
  m_choices = kByTurns;
}

void CastPlan::initSkillAI_1() {
  static constexpr Choice kOpenings[2][6] = {
      {AutoSkill, NormalAttack, NormalAttack, AutoSkill, NormalAttack, NormalAttack},
      {NormalAttack, NormalAttack, AutoSkill, NormalAttack, NormalAttack, AutoSkill},
  };
  // The opening replaces the start of the plan and keeps the rest.
  if (m_isDrawn) {
    // `next` stops reading the draws once the flag is cleared, so they are decoded into the plan
    // first.
    for (int turn = 0; turn < kLength; ++turn) m_choices[turn] = drawnChoice(turn);
    m_isDrawn = false;
  }
  m_turnsTaken = 0;
  // Entry 0 is never played, so the first opening really starts with two normal attacks.
  std::ranges::copy(kOpenings[SysRandom::randValue(0, 2)], m_choices.begin());
}

void CastPlan::initSkillAI_2() {
  m_turnsTaken = 0;
  m_draws = SysRandom::Ahead::take(kLength);
  m_isDrawn = true;
}

CastPlan::Choice CastPlan::usedUp() {
  cscommon::host().logDebug("hui he shu chao chu MAX_ROUND_NUM");
  return NormalAttack;
}
