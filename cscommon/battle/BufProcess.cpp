/*
 * Works out what a skill does to its targets, in life or in states. An attack makes one `SkillHit`
 * for each target, which takes the damage through defence, dodge, critical hit, weaknesses, stone
 * colours, passive and shield in a fixed order; the other effects use short formulas of their own.
 * Rolls come from the one generator that the cast carries, so adding, dropping or moving a roll
 * shifts the draws after it. What targets reflect is summed and reaches the caster after the last
 * of them.
 */
#include "cscommon/battle/BufProcess.h"

#include <algorithm>
#include <array>
#include <span>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/battle/BattleEvent.h"
#include "cscommon/battle/FixRandom.h"

namespace {

constexpr unsigned kAngerPerAttack = 10;
/// What each target takes of a skill that hits several.
constexpr float kSpreadFactor = 0.8F;
constexpr int kWomanGender = 0;
/// `HS_CRIT` works at this count only.
constexpr int kArmedCritCount = -2;

/// The state if it is set, else null.
const BuffStateT* setState(const BattleHero& hero, HeroState state) {
  return hero.isSet(state) ? hero.getState(state) : nullptr;
}

int raisedByPercent(int damage, int percent) { return saturated(damage * (percent / 100.0 + 1.0)); }

// The product is taken in whole numbers and may wrap before it is divided. 25 per cent of a
// maximum life of 1000 is 250.
int percentOfMaxLife(const BattleHero& hero, int percent) {
  return saturated(wrappingProduct(percent, hero.getMaxLife()) / 100.0);
}

/// A passive's share of the damage, in single precision.
int shareOf(int damage, double share) {
  // The floor of zero keeps a passive of more than 100 per cent from turning damage into a
  // negative amount.
  return saturated(static_cast<float>(damage) * std::max(static_cast<float>(share), 0.0F));
}

void strike(const SkillCast& cast, BattleHero& target, int damage) {
  // `SelTargetPolicy::selAttacker` reads this to find whom to hit back.
  target.setLastAttacker(&cast.caster);
  target.doAtkDamage(cast.caster.getIndex(), damage, cast.skill);
}

// The caster takes this under its own index, and its last attacker is left as it was.
void takeReflected(const SkillCast& cast, int reflected) {
  if (reflected > 0) cast.caster.doAtkDamage(cast.caster.getIndex(), reflected, cast.skill);
}

/// One target's part of a damaging skill.
class SkillHit {
 public:
  SkillHit(const SkillCast& cast, BattleHero& target, bool isLastTarget)
      : m_cast(cast), m_caster(cast.caster), m_target(target), m_isLastTarget(isLastTarget) {}

  /// Gives the damage that the target reflects. `power` is the force of the skill's amount.
  int resolve(float power) {
    int damage = baseDamage(power, pierce());
    damage = withHurtWoman(damage);
    // A dodge ends the hit before the critical roll and leaves `HS_CRIT`, `HS_ABS_DEFENSE` and
    // `HS_DBATK` unspent. `HS_HURT_WOMAN`, and on the last target `HS_AVOID_DEFENSE`, are used up
    // by then.
    if (dodges()) return 0;
    damage = withCritical(damage);
    damage = withWeaknesses(damage);
    damage = withStones(damage);
    damage = BufProcess::doBufDefPer(m_cast.random, m_target, damage);
    damage = withShield(damage);

    // The reflection is rolled before the strike lands, while that of a second strike is rolled
    // after it. Swapping either changes the order of the draws.
    const int reflected = reflect(damage);
    strike(m_cast, m_target, damage);
    return wrappingSum(reflected, strikeAgain(damage));
  }

 private:
  /// The shares of the force that the target's defences let through.
  struct Defence {
    double physical;
    double magic;
  };

  /// The target's defence, less what the caster ignores.
  Defence pierce() {
    Defence defence{m_target.defenceShare(BattleStat::PD), m_target.defenceShare(BattleStat::MD)};
    const BuffStateT* piercing = setState(m_caster, HS_AVOID_DEFENSE);
    if (!piercing) return defence;

    const AttackType ignored{piercing->amount()};
    constexpr double kNone = BattleHero::kUndefended;
    if (ignored == AttackType::Physical || ignored == AttackType::Mixed) defence.physical = kNone;
    if (ignored == AttackType::Magic || ignored == AttackType::Mixed) defence.magic = kNone;
    // Waiting for the last target lets one skill ignore the defence of everyone it hits.
    if (m_isLastTarget) m_caster.useUpState(HS_AVOID_DEFENSE);
    return defence;
  }

  double attackAgainst(float power, BattleStat attack, double defenceShare) const {
    // The force in single precision and the rest in double, as the game server has it.
    const float spread = m_cast.targets.size() == 1 ? 1.0F : kSpreadFactor;
    // With an attack of 1000, a power of 1.5, three targets and a defence share of 0.5, the force
    // is 1000 * 1.5 * 0.8 = 1200 and the damage 600.
    const float force = static_cast<float>(m_caster.getEffective(attack)) * power * spread;
    return force * defenceShare;
  }

  int baseDamage(float power, Defence defence) const {
    const auto physical = [&] { return attackAgainst(power, BattleStat::AP, defence.physical); };
    const auto magic = [&] { return attackAgainst(power, BattleStat::MP, defence.magic); };
    switch (AttackType{m_cast.skill.skill.ATCTYPE}) {
      case AttackType::Physical: return saturated(physical());
      case AttackType::Magic: return saturated(magic());
      // The physical part is cut to a whole number before the magic part is added, and the sum is
      // cut again before it is halved. 101.6 and 50.7 give 101 + 50.7, cut to 151, then 75.
      case AttackType::Mixed: return saturated(saturated(physical()) + magic()) / 2;
    }
    return 0;
  }

  int withHurtWoman(int damage) {
    const BuffStateT* state = setState(m_caster, HS_HURT_WOMAN);
    if (!state) return damage;
    if (m_target.getGender() == kWomanGender) damage = raisedByPercent(damage, state->amount());
    // The state is spent whatever the target's gender; its amount has been read by then.
    m_caster.useUpState(HS_HURT_WOMAN);
    return damage;
  }

  bool dodges() {
    // A roll equal to the chance dodges, so even a fighter without any dodge has one in a hundred.
    if (rollPercent() > m_target.chancePercent(BattleStat::Dodge)) return false;
    m_target.doMiss(m_cast.skill);
    return true;
  }

  int withCritical(int damage) {
    if (const BuffStateT* sure = setState(m_caster, HS_CRIT);
        sure && sure->count == kArmedCritCount) {
      // An armed critical hit makes no roll and is not reported through `doAtkCrit`.
      damage = raisedByPercent(damage, sure->amount());
      m_caster.useUpState(HS_CRIT);
      return damage;
    }
    // Rolls run from 0 to 99. A chance of 5 is met by 0 to 4, and a chance of 0 by none, unlike in
    // `dodges`.
    if (rollPercent() >= m_caster.chancePercent(BattleStat::Crit)) return damage;
    m_target.doAtkCrit(m_cast.skill);
    return wrappingProduct(2, damage);
  }

  int withWeaknesses(int damage) const {
    // One test of three bits spares the usual target three lookups.
    if (!m_target.isAnySet(heroStateBits(HS_HURT_FLAT, HS_HURT_PERCENT_2))) return damage;
    if (const BuffStateT* flat = setState(m_target, HS_HURT_FLAT)) {
      damage = wrappingSum(damage, flat->amount());
    }
    // The two compound, and they raise the flat amount as well: 100 with 20 flat is 120, 50 per
    // cent more makes 180, and another 10 per cent 198.
    for (const HeroState state : {HS_HURT_PERCENT, HS_HURT_PERCENT_2}) {
      if (const BuffStateT* percent = setState(m_target, state)) {
        damage = saturated(damage + wrappingProduct(damage, percent->amount()) / 100.0);
      }
    }
    return damage;
  }

  int withStones(int damage) {
    const int stone = m_caster.getDiamondType();
    const int restrained = BufProcess::doStoneColorBuf(damage, stone, m_target.getDiamondType());
    // Only a colour that raises the damage is reported; a weaker or equal result passes silently.
    if (m_cast.event && wrappingDifference(restrained, damage) > 0) {
      m_cast.event->doStoneRestrain(stone);
    }
    return restrained;
  }

  int withShield(int damage) {
    if (!m_target.isSet(HS_ABS_DEFENSE)) return damage;
    // The hit still goes on with zero damage, so the strike and the reflection roll take place as
    // usual.
    m_target.useUpState(HS_ABS_DEFENSE);
    return 0;
  }

  /// The second strike, if the skill or the caster has one. Gives what is reflected of it.
  int strikeAgain(int damage) {
    // The second strike repeats the finished damage without new dodge or critical rolls. Returning
    // here keeps a caster's `HS_DBATK` for a later skill.
    if (effectOf(m_cast.skill) == SkillEffect::DamageTwice) {
      strike(m_cast, m_target, damage);
      return reflect(damage);
    }
    if (!m_caster.isSet(HS_DBATK)) return 0;
    m_target.doAtkDbatkDamage(m_caster.getIndex(), damage, m_cast.skill);
    const int reflected = reflect(damage);
    m_caster.useUpState(HS_DBATK);
    return reflected;
  }

  int reflect(int damage) { return BufProcess::doBufAntiHurt(m_cast.random, m_target, damage); }
  int rollPercent() { return m_cast.random.randValue(0, 100); }

  const SkillCast& m_cast;
  BattleHero& m_caster;
  BattleHero& m_target;
  bool m_isLastTarget;
};

}  // namespace

void BufProcess::announce(const SkillCast& cast) {
  // There is room for all twelve seats, but only the filled part is passed on. The array is local,
  // so the span is valid during the call only.
  std::array<int, battle_seats::kCount> seats;
  std::ranges::transform(cast.targets, seats.begin(),
                         [](const BattleHero* target) { return target->getIndex(); });
  cast.event->doAniAction(cast.caster.getIndex(), std::span(seats).first(cast.targets.size()),
                          cast.skill, cast.handSkill);
}

void BufProcess::doBufDamage(const SkillCast& cast, unsigned& anger) {
  // Earned once for each cast, however many targets it has and even if all of them dodge.
  if (!cast.handSkill) anger += kAngerPerAttack;
  // `MUN` is what the skill adds in thousandths: 500 gives a power of 1.5, and 0 a plain attack of
  // 1.0.
  const float power = static_cast<float>(cast.skill.buff.MUN) / 1000.0F + 1.0F;
  int reflected = 0;
  for (size_t i = 0; i < cast.targets.size(); ++i) {
    const bool isLast = i + 1 == cast.targets.size();
    reflected = wrappingSum(reflected, SkillHit(cast, *cast.targets[i], isLast).resolve(power));
  }
  // Taken after the loop, so that reflected damage cannot touch the caster between two targets.
  takeReflected(cast, reflected);
}

void BufProcess::doBufDamageLife(const SkillCast& cast) {
  int reflected = 0;
  for (BattleHero* target : cast.targets) {
    // This damage cannot be dodged or critical, and states and shields do not change it; stone
    // colours and the two passives still count.
    int damage = percentOfMaxLife(*target, cast.skill.buff.MUN);
    damage = doStoneColorBuf(damage, cast.caster.getDiamondType(), target->getDiamondType());
    damage = doBufDefPer(cast.random, *target, damage);
    reflected = wrappingSum(reflected, doBufAntiHurt(cast.random, *target, damage));
    strike(cast, *target, damage);
  }
  takeReflected(cast, reflected);
}

void BufProcess::doBufDamageFix(const SkillCast& cast) {
  constexpr int kPercentPerLevel = 62;
  constexpr int kBasePercent = 194;
  // Level 13 gives 13 * 62 + 194 = 1000 per cent, so a `MUN` of 50 deals 500.
  const int percent =
      wrappingSum(wrappingProduct(cast.caster.getLevel(), kPercentPerLevel), kBasePercent);
  const int damage = saturated(percent / 100.0 * cast.skill.buff.MUN);
  for (BattleHero* target : cast.targets) strike(cast, *target, damage);
}

void BufProcess::doBufLife(const SkillCast& cast) {
  const int magic = cast.caster.getEffective(BattleStat::MP);
  // Worked out once and the same for every target: a `MUN` of 1500 with a magic attack of 400
  // heals 600.
  const int amount = saturated(wrappingProduct(cast.skill.buff.MUN, magic) / 1000.0);
  for (BattleHero* target : cast.targets) {
    target->doRecoverHp(cast.caster.getIndex(), amount, cast.skill);
  }
}

void BufProcess::doBufLifePercent(const SkillCast& cast) {
  for (BattleHero* target : cast.targets) {
    const int amount = percentOfMaxLife(*target, cast.skill.buff.MUN);
    target->doRecoverHp(cast.caster.getIndex(), amount, cast.skill);
  }
}

void BufProcess::doBufLifeFix(const SkillCast& cast) {
  for (BattleHero* target : cast.targets) {
    target->doRecoverHp(cast.caster.getIndex(), cast.skill.buff.MUN, cast.skill);
  }
}

bool BufProcess::doStateBuf(const SkillCast& cast, HeroState state) {
  bool stuck = false;
  for (BattleHero* target : cast.targets) {
    // Each target costs one draw, in the order of the list, even at certain odds. The odds are per
    // mille, so 300 means three in ten.
    if (!cast.random.checkRandRate(cast.skill.skill.ODDS)) continue;
    target->doStateBegin(cast.caster, state, cast.skill.buff.ROUND, cast.skill);
    stuck = true;
  }
  return stuck;
}

void BufProcess::doBufRemoveBuf(const SkillCast& cast) {
  for (BattleHero* target : cast.targets) {
    // The chance is in per cent while the check wants per mille: 35 becomes 350.
    const bool succeeded = cast.random.checkRandRate(wrappingProduct(cast.skill.buff.MUN, 10));
    target->doRemoveDebuf(cast.caster.getIndex(), succeeded, cast.skill.buff.BLOWTIME);
  }
}

int BufProcess::reducedBy(const SkillInfo& passive, int damage) {
  // A `MUN` of 25 leaves 150 of 200 damage.
  return shareOf(damage, (100.0 - passive.buff.MUN) / 100.0);
}

int BufProcess::reflectedBy(const SkillInfo& passive, int damage) {
  return shareOf(damage, passive.buff.MUN / 100.0);
}
