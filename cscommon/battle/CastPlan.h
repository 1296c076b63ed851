#pragma once

#include <array>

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
    if (++m_turnsTaken < kLength) return m_choices[m_turnsTaken];
    return usedUp();
  }

 private:
  static constexpr int kLength = 30;

  static Choice usedUp();

  std::array<Choice, kLength> m_choices;
  int m_turnsTaken = 0;
};
