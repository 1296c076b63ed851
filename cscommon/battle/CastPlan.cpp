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
  m_turnsTaken = 0;
  std::ranges::copy(kOpenings[SysRandom::randValue(0, 2)], m_choices.begin());
}

void CastPlan::initSkillAI_2() {
  m_turnsTaken = 0;
  std::array<int, kLength> draws;
  SysRandom::Batch().fill(draws);
  // Every third turn from the first may be any choice, the others either skill. As
  // `SysRandom::randValue(0, 3)` and `(0, 2)` would take them from the draws.
  const auto eitherSkill = [](int draw) { return draw % 2 == 0 ? AutoSkill : NormalAttack; };
  static_assert(kLength % 3 == 0);
  for (int turn = 0; turn < kLength; turn += 3) {
    m_choices[turn] = Choice{draws[turn] % 3};
    m_choices[turn + 1] = eitherSkill(draws[turn + 1]);
    m_choices[turn + 2] = eitherSkill(draws[turn + 2]);
  }
}

CastPlan::Choice CastPlan::usedUp() {
  cscommon::host().logDebug("hui he shu chao chu MAX_ROUND_NUM");
  return NormalAttack;
}
