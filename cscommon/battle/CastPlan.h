#pragma once

#include <array>

#include "cscommon/base/SysRandom.h"

/// Which skill a fighter uses on each of its turns. It is drawn from the process-wide generator,
/// not from the battle's own.
class CastPlan {
 public:
  enum class Choice { NormalAttack = 0, AutoSkill = 1, HandSkill = 2 };

  /// Normal attack and automatic skill by turns.
  CastPlan();

  /// The left side's plan: one of two openings, and never the hand skill, which is the player's.
  void initSkillAI_1();
  /// The right side's plan: all drawn, with a chance of a free hand skill on every third turn.
  void initSkillAI_2();

  /// The next turn's choice; the normal attack once the plan is used up.
  Choice next() {
    // Turns count from 1, so the plan's first entry is drawn but never used.
    if (++m_turnsTaken >= kLength) return usedUp();
    return m_isDrawn ? drawnChoice(m_turnsTaken) : m_choices[m_turnsTaken];
  }

 private:
  static constexpr int kLength = 30;
  static_assert(kLength <= SysRandom::Ahead::kMost);

  static Choice usedUp();
  /// Every third turn from the first may be any choice, the others either skill. As
  /// `SysRandom::randValue(0, 3)` and `(0, 2)` would take them from the draws.
  Choice drawnChoice(int turn) const {
    const int draw = m_draws[static_cast<size_t>(turn)];
    if (turn % 3 == 0) return Choice{draw % 3};
    return draw % 2 == 0 ? Choice::AutoSkill : Choice::NormalAttack;
  }

  std::array<Choice, kLength> m_choices;
  /// A drawn plan is read from its draws, which most turns of a short battle never reach.
  bool m_isDrawn = false;
  SysRandom::Ahead m_draws;
  int m_turnsTaken = 0;
};
