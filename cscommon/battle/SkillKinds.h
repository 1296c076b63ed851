#pragma once

#include <optional>

#include "cscommon/battle/HeroState.h"
#include "cscommon/battle/SkillInfo.h"

/// What a skill does: the `EFFECT` of its buff row. A kind that is not listed does nothing.
enum class SkillEffect {
  None = 0,
  Damage = 1,
  HealByMagic = 2,
  DamageByMaxLife = 3,
  HealByMaxLife = 4,
  ReduceDamage = 7,   ///< works only as a passive of whoever is hit
  ReflectDamage = 8,  ///< works only as a passive of whoever is hit
  DamageByLevel = 11,
  HealFixed = 12,
  DamageTwice = 13,
  CaptainLife = 15,    ///< works only as a captain's skill
  CaptainAttack = 16,  ///< works only as a captain's skill
  FirstState = 100,    ///< 100-129 begin the `HeroState` 0-29
  Soul = FirstState + HS_SOUL,
};

/// Whom a skill hits: the `GOAL` of its row. A value that is not listed acts as `SingleEnemy`.
enum class TargetPolicy {
  SingleEnemy = 1,
  Self = 2,
  RandomEnemy = 3,
  RandomAlly = 4,
  AllEnemies = 5,
  AllAllies = 6,
  FrontEnemies = 7,
  FrontAllies = 8,
  BackEnemies = 9,
  BackAllies = 10,
  NearEnemies = 11,
  NearAllies = 12,
  FarEnemy = 13,
  WeakestEnemy = 14,
  WeakestAlly = 15,
  LastAttacker = 16,
  TwoRandomEnemies = 17,
  ThreeRandomEnemies = 18,
  FourRandomEnemies = 19,
  FiveRandomEnemies = 20,
  Anyone = 34,
};

/// Which attack meets which defence: the `ATCTYPE` of a skill's row.
enum class AttackType { Physical = 1, Magic = 2, Mixed = 3 };

/// False for the value that stands in for an id without a row.
inline bool isSkill(const SkillInfo& info) { return info.skill.ID != -1; }

inline bool isPassive(const SkillInfo& info) { return isSkill(info) && info.skill.TIME == 0; }

inline SkillEffect effectOf(const SkillInfo& info) {
  return isSkill(info) ? SkillEffect{info.buff.EFFECT} : SkillEffect::None;
}

inline TargetPolicy policyOf(const SkillInfo& info) { return TargetPolicy{info.skill.GOAL}; }

/// The state that the skill begins, if it is of that kind.
inline std::optional<HeroState> stateOf(const SkillInfo& info) {
  constexpr int kFirst = static_cast<int>(SkillEffect::FirstState);
  const int kind = static_cast<int>(effectOf(info));
  if (kind < kFirst || kind >= kFirst + kHeroStateCount) return std::nullopt;
  return HeroState{kind - kFirst};
}
