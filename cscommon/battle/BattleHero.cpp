/*
 * Builds a fighter from a record, then carries it through hits, heals, death and revival. `reset`
 * resolves its skills and model from the tables and works out the derived figures that the inline
 * getters read; a later change of a stat must be followed by `noteStat` or `noteStats`. Life
 * changes through `setLife`, which keeps the dead and vacant marks right. A death sets life to 0
 * and, unless a double strike caused it, can leave a soul before it is reported; a heal can use up
 * that soul to restore full life.
 */
#include "cscommon/battle/BattleHero.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <span>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/battle/BattleEventEmpty.h"
#include "cscommon/battle/FixRandom.h"
#include "cscommon/lookups/SkillTableUtil.h"
#include "cscommon/protocol/Records.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/SkillTables.h"

namespace {

constexpr float kEliteScale = 1.1F;
constexpr int kEmptySeatGender = 1;

// One shared blank skill stands in for a missing one, so the skill pointers are never null and the
// getters can dereference them.
const SkillInfo* noSkill() {
  static const SkillInfo none;
  return &none;
}

/// Made in place: a copy just after the making would wait for it.
void takePassivesAmong(const SkillTableUtil& skills, std::span<const int> ids,
                       BattleHero::Skills& passives) {
  passives.clear();
  for (const int id : ids) {
    // An auto or hand skill id may name a passive, so each id is tested. The order of the ids is
    // kept and decides which passive `findDefCastSkill` meets first.
    if (const SkillInfo& skill = skills.getSkillInfo(id); isPassive(skill)) {
      passives.push_back(&skill);
    }
  }
}

// The left side has two ranges of codes, its seats and its substitutes; every other code counts as
// right.
bool isLeftSeatCode(int code) {
  const auto inSide = [code](int first) {
    return code >= first && code < first + battle_seats::kPerSide;
  };
  return inSide(0) || inSide(battle_seats::kLeftSubstitute);
}

/// The dodge or critical stat that would be a certainty, were it not for the cap.
constexpr float kCertainStat = 40000.0F;
constexpr int kMaxChancePercent = 45;
/// The defence that halves the force of a skill.
constexpr double kHalvingDefence = 1500.0;

// A stat of 10000 gives 25 per cent; 20000 would give 50 and is capped at 45.
int chanceBy(int effective) {
  const auto value = static_cast<float>(effective);
  return std::min(saturated(value / kCertainStat * 100.0F), kMaxChancePercent);
}

// A defence of 500 lets 0.75 of the force through, and 4500 lets 0.25 through. The sum is a
// `double`, so a large defence cannot overflow it.
double shareBy(int effective) { return kHalvingDefence / (effective + kHalvingDefence); }
// Ties the header's constant, which is also the starting share, to this formula.
static_assert(kHalvingDefence / (0 + kHalvingDefence) == BattleHero::kUndefended);

}  // namespace

BattleHero::BattleHero()
    : m_model(&ModelTable::defaultRow()),
      m_normalAttack(noSkill()),
      m_autoSkill(noSkill()),
      m_handSkill(noSkill()) {}

void BattleHero::reset(const PBPlayerServantCoreWraper& record, BattleEvent* event, int seatCode) {
  // Only the seat outlasts its fighter, with the part of the plan that is not drawn again. All else
  // is set afresh in place, as a new fighter would have it.
  if (isLeftSeatCode(seatCode)) {
    m_plan.initSkillAI_1();
  } else {
    m_plan.initSkillAI_2();
  }

  // A receiver that ignores everything becomes null here, so each later `if (m_event)` skips the
  // call.
  m_event = BattleEventEmpty::orNull(event);
  m_idType = record.IdType;
  m_isServant = false;
  m_isElite = false;
  m_level = record.Level;
  m_stone = record.Stone;
  m_model = &ModelTable::defaultRow();
  m_stats.takeBases(record);
  m_attack = record.Atk;
  m_captainLifeAdd = 0;
  m_captainAttackAdd = 0;
  m_normalAttack = m_autoSkill = m_handSkill = noSkill();
  // Only the states that were written to differ from a new fighter's.
  for (uint32_t touched = m_touchedStates; touched != 0; touched &= touched - 1) {
    // The lowest set bit names the state and the loop step clears it: 0b1010 resets state 1, then
    // state 3. A state written without its touched bit would survive into the next fighter.
    m_states[std::countr_zero(touched)] = {};
  }
  m_touchedStates = 0;
  m_setStates = 0;
  m_hasSoul = false;
  m_lastAttacker = nullptr;
  // Needs the new type and the cleared soul already in place, because `setLife` works out dead and
  // vacant from them.
  setLife(record.Life);

  const SkillTableUtil& skills = *SkillTableUtil::instance();
  if (!isEmptySeat()) takeModelAndSkills(record, skills);
  m_hasHandSkill = isSkill(*m_handSkill);
  m_handSkillCost = static_cast<unsigned>(m_handSkill->skill.COST);
  takePassives(record, skills);
  // Until this runs, `getEffective` and `getMaxLife` still answer for the previous fighter.
  noteStats();
}

// Passives come from the record even for a monster, whose auto and hand skills come from its table
// row instead.
void BattleHero::takePassives(const PBPlayerServantCoreWraper& record,
                              const SkillTableUtil& skills) {
  takePassivesAmong(
      skills,
      std::array{record.SkillId[0], record.HandSkillID, record.AutoSkillID, record.PassiveSkillID},
      m_passiveSkills);
  takePassivesAmong(skills, record.attributeSkill, m_attributeSkills);
  m_passiveEffects = 0;
  for (const SkillInfo* passive : m_passiveSkills) {
    const auto effect = static_cast<unsigned>(effectOf(*passive));
    // An effect outside 0 to 31 has no bit, and shifting by it would be undefined.
    // `getDefCastSkill` searches the list for such an effect, so none is missed.
    if (effect < kEffectBits) m_passiveEffects |= uint32_t{1} << effect;
  }
}

void BattleHero::takeModelAndSkills(const PBPlayerServantCoreWraper& record,
                                    const SkillTableUtil& skills) {
  const HeroElement& servant = HeroTable::instance()->getHeroElement(m_idType);
  // The type is tried as a servant first; one that is not found there is treated as a monster.
  m_isServant = servant.valid;
  if (m_isServant) {
    m_model = &ModelTable::instance()->getModelElement(servant.MODEL);
    m_normalAttack = &skills.getSkillInfo(servant.ATTACK);
    m_autoSkill = &skills.getSkillInfo(record.AutoSkillID);
    m_handSkill = &skills.getSkillInfo(record.HandSkillID);
    return;
  }
  const MonsterElement& monster = MonsterTable::instance()->getMonsterElement(m_idType);
  m_isElite = monster.valid && monster.Elite != 0;
  m_model = &ModelTable::instance()->getModelElement(monster.MODEL);
  m_normalAttack = &skills.getSkillInfo(monster.ATTACK);
  m_autoSkill = &skills.getSkillInfo(monster.AUTOSKILL);
  m_handSkill = &skills.getSkillInfo(monster.HANDSKILL);
}

// Who it is, and how it looks.

int BattleHero::getJob() const { return m_model->JOB; }

int BattleHero::getGender() const { return isEmptySeat() ? kEmptySeatGender : m_model->gender; }

int BattleHero::getDirection() const { return m_model->DIRECTION; }

std::string_view BattleHero::getModuleName() const { return m_model->MODEL; }

std::string_view BattleHero::getShowHead() const { return m_model->HEAD; }

float BattleHero::getModelSize() const {
  // `strtof` needs a terminated string, hence the copy. Text that does not start with a number
  // gives 0.
  return std::strtof(std::string(m_model->OFSIZE).c_str(), nullptr);
}

int BattleHero::getModuleBloodHeight() const {
  return saturated(static_cast<float>(m_model->HEIGHT) * (m_isElite ? kEliteScale : 1.0F));
}

float BattleHero::getHitAniTime(const SkillInfo& skill, float delay, float flight) const {
  const int windUp =
      skill.skill.ACT == "attack2" ? m_model->STARTATTACKTIME2 : m_model->STARTATTACKTIME1;
  // The wind-up is in milliseconds. With 500, a flight of 0.25 and a delay of 1, a ranged skill
  // lands after 1.75 seconds and one with `DISTANCE` 0 after 1.5.
  return static_cast<float>(windUp) / 1000 + (skill.skill.DISTANCE != 0 ? flight : 0) + delay;
}

// Stats and life.

int BattleHero::getAtk() const { return wrappingSum(m_attack, m_captainAttackAdd); }

void BattleHero::setMaxLife(int life) {
  m_stats[BattleStat::Life].base = life;
  // Must come before `getMaxLife`, which reads the derived value and not the base.
  noteStat(BattleStat::Life);
  setLife(getMaxLife());
}

// Does for all stats what `noteStat` does for one; a new derived figure has to be added to both.
// The effective values are filled first, as the chances and shares are read from them.
void BattleHero::noteStats() {
  for (int stat = 0; stat < kBattleStatCount; ++stat) {
    m_derived.effective[stat] = m_stats[BattleStat{stat}].effective();
  }
  m_derived.dodgeChance = chanceBy(getEffective(BattleStat::Dodge));
  m_derived.critChance = chanceBy(getEffective(BattleStat::Crit));
  m_derived.physicalShare = shareBy(getEffective(BattleStat::PD));
  m_derived.magicShare = shareBy(getEffective(BattleStat::MD));
}

void BattleHero::noteStat(BattleStat stat) {
  const int effective = m_stats[stat].effective();
  m_derived.effective[static_cast<size_t>(stat)] = effective;
  // clang-format off
  switch (stat) {
    case BattleStat::Dodge: m_derived.dodgeChance = chanceBy(effective);  break;
    case BattleStat::Crit:  m_derived.critChance = chanceBy(effective);   break;
    case BattleStat::PD:    m_derived.physicalShare = shareBy(effective); break;
    case BattleStat::MD:    m_derived.magicShare = shareBy(effective);    break;
    default:                                                              break;
  }
  // clang-format on
}

void BattleHero::setCaptainBuff(SkillEffect kind, int value) {
  if (value < 0) return;
  if (kind == SkillEffect::CaptainLife) {
    // Set before the gain, which is capped at the maximum: 100 of 100 with a value of 20 becomes
    // 120 of 120. A second call replaces the bonus but heals again.
    m_captainLifeAdd = value;
    gainLife(value);
  } else if (kind == SkillEffect::CaptainAttack) {
    m_captainAttackAdd = value;
  }
}

void BattleHero::clrCaptainBuff() {
  m_captainLifeAdd = 0;
  m_captainAttackAdd = 0;
  // Life above the lowered maximum is cut to it; life below it is kept.
  setLife(std::min(m_life, getMaxLife()));
}

// Skills.

const SkillInfo* BattleHero::findDefCastSkill(FixRandom& random, SkillEffect effect) const {
  for (const SkillInfo* passive : m_passiveSkills) {
    if (effectOf(*passive) != effect) continue;
    // The first passive with the effect decides alone: when its odds fail, a later one with the
    // same effect is not tried.
    return random.checkRandRate(passive->skill.ODDS) ? passive : nullptr;
  }
  return nullptr;
}

// Being hit and healed.

void BattleHero::dieOfHit() {
  setLife(0);
  // The states that were never begun have no skill.
  for (uint32_t touched = m_touchedStates; touched != 0; touched &= touched - 1) {
    // Done before `leaveSoul`, since the soul begun there must keep its skill.
    m_states[std::countr_zero(touched)].skill = nullptr;
  }
  leaveSoul();
  if (m_event) m_event->doHeroDead(m_seat);
}

void BattleHero::doAtkDbatkDamage(int attacker, int amount, const SkillInfo& skill) {
  const bool hurts = amount > 0 && m_life > 0;
  // The event carries the single amount: with 50 life and an amount of 30, life falls to -10 while
  // 30 is reported. `getCurHp` shows a receiver 0 in the meantime.
  if (hurts) setLife(wrappingDifference(m_life, wrappingProduct(2, amount)));
  if (m_event) m_event->doDoubleDamageAction(attacker, m_seat, amount, skill);
  if (!hurts || m_life > 0) return;

  setLife(0);
  if (m_event) m_event->doHeroDead(m_seat);
}

void BattleHero::doStateDamage(int source, int amount, const SkillInfo& skill) {
  // Unlike a hit, damage that changes nothing is not reported.
  if (amount <= 0 || m_life <= 0) return;
  setLife(m_life - amount);
  if (m_event) m_event->doStateDamageAction(source, m_seat, amount, skill);
  if (m_life > 0) return;

  setLife(0);
  // The soul is left before the death is reported, so a receiver that asks `isVacant` gets the
  // final answer.
  leaveSoul();
  if (m_event) m_event->doHeroDead(m_seat);
}

void BattleHero::doStateRecoverHp(int source, int amount, const SkillInfo& skill) {
  // Tested before the soul is used, so a dead fighter is not revived here, as it would be by
  // `doRecoverHp`. An amount of 0 passes and is reported.
  if (amount < 0 || m_life <= 0) return;
  reviveBySoul();
  gainLife(amount);
  if (m_event) m_event->doStateRecoverHPAction(source, m_seat, amount, skill);
}

void BattleHero::leaveSoul() {
  for (const SkillInfo* passive : m_passiveSkills) {
    if (effectOf(*passive) == SkillEffect::Soul && !hasSoul()) {
      // A soul counts only with at least 1 round left, so the added round lets a `ROUND` of 0
      // still leave one. Once it has begun, further soul passives are skipped.
      doStateBegin(*this, HS_SOUL, wrappingSum(passive->buff.ROUND, 1), *passive);
    }
  }
}

void BattleHero::reviveNow() {
  // Life comes back before the soul ends; the other way round, the seat would briefly be marked
  // vacant.
  setLife(getMaxLife());
  useUpState(HS_SOUL);
}

void BattleHero::doAtkCrit(const SkillInfo& skill) {
  if (m_event && m_life > 0) m_event->doCritAction(m_seat, skill);
}

void BattleHero::doMiss(const SkillInfo& skill) {
  if (m_event && m_life > 0) m_event->doMissAction(m_seat, skill);
}

void BattleHero::doRemoveDebuf(int source, bool succeeded, int milliseconds) {
  if (m_event)
    m_event->doRemoveDebuf(source, m_seat, succeeded, static_cast<float>(milliseconds) / 1000);
}
