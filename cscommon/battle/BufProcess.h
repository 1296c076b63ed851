#pragma once

#include "cscommon/battle/BattleHero.h"

/// One application of one skill.
struct SkillCast {
  FixRandom& random;
  BattleEvent& event;
  const SkillInfo& skill;
  BattleHero& caster;
  const BattleTargets& targets;
  /// Cast by the player, who paid anger for it: it earns none.
  bool handSkill = false;
  /// Cast along with another skill: it is not announced.
  bool followUp = false;
};

/// What skills do. The game server computes the same, so the precision of each step and the order
/// of the draws are part of the rules.
class BufProcess {
 public:
  /// Announces the skill and carries out its effect. False only for a state that stuck to nobody.
  static bool doActiveBufProcess(const SkillCast& cast, unsigned& anger);

  /// Attack against defence, with dodges, critical hits, states and stone colours.
  static void doBufDamage(const SkillCast& cast, unsigned& anger);
  /// Damage of `MUN` per cent of the target's maximum life.
  static void doBufDamageLife(const SkillCast& cast);
  /// Damage by the caster's level, which nothing softens.
  static void doBufDamageFix(const SkillCast& cast);

  /// Heals `MUN` per mille of the caster's magic attack.
  static void doBufLife(const SkillCast& cast);
  /// Heals `MUN` per cent of the target's maximum life.
  static void doBufLifePercent(const SkillCast& cast);
  /// Heals `MUN`.
  static void doBufLifeFix(const SkillCast& cast);

  /// Begins the state on each target that the skill's odds come up for; true if on any.
  static bool doStateBuf(const SkillCast& cast, HeroState state);
  /// Only reports a roll for each target. No effect kind selects it.
  static void doBufRemoveBuf(const SkillCast& cast);

  /// What the target's damage-reducing passive leaves of the damage.
  static int doBufDefPer(FixRandom& random, const BattleHero& target, int damage);
  /// What the target's reflecting passive sends back.
  static int doBufAntiHurt(FixRandom& random, const BattleHero& target, int damage);
  /// The damage after one stone colour has met the other.
  static int doStoneColorBuf(int damage, int attackerStone, int defenderStone);
  /// A hundredth of the amount as the game server has it: divided in single precision, and cut
  /// toward zero.
  static int hundredthOf(int amount);
};
