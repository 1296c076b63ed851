#pragma once

#include "cscommon/base/Arithmetic.h"
#include "cscommon/battle/BattleHero.h"
#include "cscommon/lookups/DmgrateTableUtil.h"

/// One application of one skill.
struct SkillCast {
  FixRandom& random;
  /// Null when nobody listens.
  BattleEvent* event;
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
  /// Inline, as every step applies a skill or two.
  static bool doActiveBufProcess(const SkillCast& cast, unsigned& anger) {
    if (cast.event && !cast.followUp) announce(cast);
    if (const auto state = stateOf(cast.skill)) return doStateBuf(cast, *state);

    using enum SkillEffect;
    // clang-format off
    switch (effectOf(cast.skill)) {
      case Damage:
      case DamageTwice:     doBufDamage(cast, anger); break;
      case DamageByMaxLife: doBufDamageLife(cast);    break;
      case DamageByLevel:   doBufDamageFix(cast);     break;
      case HealByMagic:     doBufLife(cast);          break;
      case HealByMaxLife:   doBufLifePercent(cast);   break;
      case HealFixed:       doBufLifeFix(cast);       break;
      default:                                        break;
    }
    // clang-format on
    return true;
  }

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
  static int doBufDefPer(FixRandom& random, const BattleHero& target, int damage) {
    // Inline, as it is asked at every hit, and mostly of fighters without such a passive.
    const SkillInfo* passive = target.getDefCastSkill(random, SkillEffect::ReduceDamage);
    return passive ? reducedBy(*passive, damage) : damage;
  }
  /// What the target's reflecting passive sends back.
  static int doBufAntiHurt(FixRandom& random, const BattleHero& target, int damage) {
    const SkillInfo* passive = target.getDefCastSkill(random, SkillEffect::ReflectDamage);
    return passive ? reflectedBy(*passive, damage) : 0;
  }
  /// The damage after one stone colour has met the other.
  static int doStoneColorBuf(int damage, int attackerStone, int defenderStone) {
    // Inline, as it is worked out at every hit.
    const int percent = DmgrateTableUtil::instance()->getRate(attackerStone, defenderStone);
    return hundredthOf(wrappingProduct(damage, percent));
  }
  /// A hundredth of the amount as the game server has it: divided in single precision, and cut
  /// toward zero.
  static int hundredthOf(int amount) {
    // Where single precision holds the amount exactly, dividing it there and cutting the fraction
    // gives what whole numbers give, which costs far less than a division in floating point.
    constexpr int kExactInSingle = 1 << 24;
    if (amount >= -kExactInSingle && amount <= kExactInSingle) return amount / 100;
    return saturated(static_cast<float>(amount) / 100.0F);
  }

 private:
  /// Tells the receiver, which is there, of the skill and its targets.
  static void announce(const SkillCast& cast);
  static int reducedBy(const SkillInfo& passive, int damage);
  static int reflectedBy(const SkillInfo& passive, int damage);
};
