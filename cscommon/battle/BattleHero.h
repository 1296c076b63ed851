#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/base/InlineVector.h"
#include "cscommon/battle/BattleEvent.h"
#include "cscommon/battle/BattleSeats.h"
#include "cscommon/battle/BattleStats.h"
#include "cscommon/battle/CastPlan.h"
#include "cscommon/battle/SkillKinds.h"

class BattleHero;
class FixRandom;
class SkillTableUtil;
struct ModelElement;

/// The fighters of one side, in seat order.
using BattleSide = std::array<BattleHero*, battle_seats::kPerSide>;
/// The fighters that a skill hits, in the order it hits them. Held in place, as a step picks
/// targets several times.
using BattleTargets = InlineVector<BattleHero*, battle_seats::kCount>;

/// One `HeroState` of one fighter.
struct BuffStateT {
  static constexpr int kOff = -1;

  /// Rounds or turns still to come after the present one.
  int count = kOff;
  /// What set it. Death forgets the skill and leaves the count.
  const SkillInfo* skill = nullptr;
  BattleHero* setter = nullptr;

  // A table's `ROUND` can put the count below -1. Some rules then see the state and some do not.
  bool isOn() const { return count >= 0; }
  bool isSet() const { return count != kOff; }

  int amount() const { return skill ? skill->buff.MUN : 0; }
};

/// The fighter in one seat: its stats, skills, life and states. It reports each change to the
/// receiver it was reset with. Skills are held by address, as `SkillTableUtil` hands them out.
class BattleHero {
 public:
  /// Passives come from a record's four skill ids, boosts from its four attribute skills.
  using Skills = InlineVector<const SkillInfo*, 4>;

  /// What `getAtkCastSkill` can be asked for.
  enum CastKind { kByPlan = 0, kNormalAttack = 1, kHandSkill = 2 };

  /// An empty seat.
  BattleHero();

  /// Makes the fighter afresh. The receiver may be null. `seatCode` is a seat or a substitute's
  /// code, and only decides which side's cast plan is drawn.
  void reset(const PBPlayerServantCoreWraper& record, BattleEvent* event, int seatCode);
  /// Starts the whole cast plan afresh, as for a new battle; `reset` keeps part of it.
  void forgetPlan() { m_plan = CastPlan(); }

  int getIndex() const { return m_seat; }
  void setIndex(int seat) { m_seat = seat; }

  // Who it is, and how it looks.
  int getIdType() const { return m_idType; }
  bool isEmptySeat() const { return m_idType == -1; }
  /// False for a monster and for an empty seat.
  bool isServant() const { return m_isServant; }
  int getLevel() const { return m_level; }
  /// The stone colour.
  int getDiamondType() const { return m_stone; }
  int getJob() const;
  int getGender() const;
  int getDirection() const;
  /// The armature's name; empty for an empty seat.
  std::string_view getModuleName() const;
  std::string_view getShowHead() const;
  float getModelSize() const;
  /// How far above the figure's feet its health bar hangs.
  int getModuleBloodHeight() const;
  /// Seconds until the skill's hit lands: the model's wind-up, `flight` if ranged, and `delay`.
  float getHitAniTime(const SkillInfo& skill, float delay, float flight) const;
  float getAtkAniTime() const { return 0; }

  // Stats and life.
  const BattleStats& getStats() const { return m_stats; }
  int getEffective(BattleStat stat) const { return m_derived.effective[static_cast<size_t>(stat)]; }
  int getAtk() const;
  int getMaxLife() const { return wrappingSum(m_captainLifeAdd, getEffective(BattleStat::Life)); }
  int getCurHp() const { return m_life < 0 ? 0 : m_life; }
  bool isDead() const { return m_dead; }
  /// Alive and not stunned.
  bool isCandoAction() const { return (m_setStates & kStuns) == 0 && !isDead(); }
  /// Dead without a soul to keep the seat, so that a substitute may take it. Asked of every seat
  /// after every action, so kept up to date as life and soul change.
  bool isVacant() const { return m_vacant; }
  /// Keeps `bit` of `vacancies` equal to `isVacant()` from now on, so that the seats free for a
  /// substitute are known without asking each fighter. The bit must be clear and stay put.
  void noteVacancyIn(uint32_t& vacancies, uint32_t bit) {
    m_vacancyLink.vacancies = &vacancies;
    m_vacancyLink.bit = bit;
  }
  /// Alive, neither stunned nor silenced, and with a hand skill that the anger pays for. Asked
  /// often, so it mostly reads what every step reads.
  bool isReadyForHandSkill(unsigned anger) const {
    // Compared unsigned: a negative cost can never be paid. The anger mostly falls short, so it
    // is asked first.
    if (anger < m_handSkillCost || !m_hasHandSkill || !isCandoAction()) return false;
    return (m_setStates & kSilence) == 0 || !m_states[HS_SILENCE].isOn();
  }
  /// The per cent chance of a dodge or of a critical hit, by that stat.
  int chancePercent(BattleStat stat) const {
    return stat == BattleStat::Dodge ? m_derived.dodgeChance : m_derived.critChance;
  }
  /// The share of a skill's force that the physical (`PD`) or magic (`MD`) defence lets through.
  double defenceShare(BattleStat stat) const {
    return stat == BattleStat::PD ? m_derived.physicalShare : m_derived.magicShare;
  }
  /// What `defenceShare` gives for a defence of 0.
  static constexpr double kUndefended = 1.0;
  /// Sets the base life and heals fully.
  void setMaxLife(int life);
  void setCaptainBuff(SkillEffect kind, int value);
  void clrCaptainBuff();

  // Skills.
  /// Any kind but `kNormalAttack` and `kHandSkill` takes the next turn of the cast plan.
  const SkillInfo& getAtkCastSkill(int kind) {
    if (kind == kNormalAttack) return *m_normalAttack;
    if (kind == kHandSkill) return *m_handSkill;
    switch (m_plan.next()) {
      case CastPlan::Choice::AutoSkill: return *m_autoSkill;
      case CastPlan::Choice::HandSkill: return *m_handSkill;
      default: return *m_normalAttack;
    }
  }
  const SkillInfo& getHandSkill() const { return *m_handSkill; }
  /// Its first passive of that effect, if the passive's odds come up; otherwise null.
  const SkillInfo* getDefCastSkill(FixRandom& random, SkillEffect effect) const {
    // Asked at every hit, and mostly of fighters without such a passive.
    const auto bit = static_cast<unsigned>(effect);
    if (bit < kEffectBits && (m_passiveEffects >> bit & 1) == 0) return nullptr;
    return findDefCastSkill(random, effect);
  }
  const Skills& getPassiveSkills() const { return m_passiveSkills; }
  /// The boosts that its record brings into the battle.
  const Skills& getAttributeSkills() const { return m_attributeSkills; }

  // Being hit and healed. Sources and attackers are seats.
  BattleHero* getLastAttacker() const { return m_lastAttacker; }
  void setLastAttacker(BattleHero* attacker) { m_lastAttacker = attacker; }
  void doAtkDamage(int attacker, int amount, const SkillInfo& skill) {
    // Inline, as every hit lands here, and most do not kill.
    const bool hurts = amount > 0 && m_life > 0;
    if (hurts) setLife(m_life - amount);
    if (m_event) m_event->doDamageAction(attacker, m_seat, amount, skill);
    if (hurts && m_life <= 0) dieOfHit();
  }
  /// Takes twice the amount. A death by it leaves no soul.
  void doAtkDbatkDamage(int attacker, int amount, const SkillInfo& skill);
  void doStateDamage(int source, int amount, const SkillInfo& skill);
  /// A fighter with a soul is first restored to full life, even from death.
  void doRecoverHp(int source, int amount, const SkillInfo& skill) {
    // Inline, as every heal lands here.
    reviveBySoul();
    if (amount < 0 || m_life <= 0) return;
    gainLife(amount);
    if (m_event) m_event->doRecoverHPAction(source, m_seat, amount, skill);
  }
  void doStateRecoverHp(int source, int amount, const SkillInfo& skill);
  void doAtkCrit(const SkillInfo& skill);
  void doMiss(const SkillInfo& skill);
  void doRemoveDebuf(int source, bool succeeded, int milliseconds);

  // States, by their `HeroState`.
  /// Null for a number that is no state.
  const BuffStateT* getState(int state) const {
    return state >= 0 && state < kHeroStateCount ? &m_states[state] : nullptr;
  }
  int getStateLastRound(int state) const { return m_states[state].count; }
  /// As `getState(state)->isSet()` and `->isOn()`, for a state that is one; what is not set is
  /// known from what every step reads.
  bool isSet(HeroState state) const { return (m_setStates >> state & 1) != 0; }
  bool isOn(HeroState state) const { return isSet(state) && m_states[state].isOn(); }
  /// Whether any of the states, as `heroStateBits` gives them, is set.
  bool isAnySet(uint32_t states) const { return (m_setStates & states) != 0; }
  std::array<bool, kHeroStateCount> getBufState() const;
  /// Whether `HS_SOUL` has a round left in which a heal would revive it.
  bool hasSoul() const { return m_hasSoul; }
  /// A state that is already on only takes the new count, skill and setter.
  void doStateBegin(BattleHero& setter, int state, int count, const SkillInfo& skill) {
    // Inline, as skills begin states at every step.
    const bool wasSet = m_states[state].isSet();
    m_states[state] = {count, &skill, &setter};
    m_touchedStates |= uint32_t{1} << state;
    noteSet(state);
    if (!wasSet) takeEffectOf(setter, state, skill);
  }
  void doStateEnd(int state);
  /// Ends a state that has just done its work.
  void useUpState(int state);
  /// The end of a round: states heal, hurt and run down.
  void doStateAction() {
    // Asked of every fighter at the end of every round, and most have no such state on.
    if ((m_setStates & kStatesRunDownByRound) != 0) runDownStates();
  }
  /// A turn lost to stuns runs them down.
  void consumeFaintAction();

 private:
  void takeModelAndSkills(const PBPlayerServantCoreWraper& record, const SkillTableUtil& skills);
  void takePassives(const PBPlayerServantCoreWraper& record, const SkillTableUtil& skills);
  const SkillInfo* findDefCastSkill(FixRandom& random, SkillEffect effect) const;
  /// Works out again what follows from the stats, or from one of them.
  void noteStats();
  void noteStat(BattleStat stat);
  /// What a hit that leaves no life does besides.
  void dieOfHit();
  void leaveSoul();
  void reviveBySoul() {
    if (hasSoul()) reviveNow();
  }
  void reviveNow();
  void gainLife(int amount) { setLife(std::min(wrappingSum(m_life, amount), getMaxLife())); }
  /// What a state does as it begins, and its announcement.
  void takeEffectOf(const BattleHero& setter, int state, const SkillInfo& skill);
  void runDownStates();
  void applyEachRound(int state);
  void runDown(int state);
  bool addAttributeBuf(const SkillInfo& skill, int state);
  void clrAttributeBuf(const SkillInfo& skill, int state);

  // What every step asks of every fighter comes first, in one cache line.
  int m_idType = -1;
  int m_life = 0;
  /// Bit n for each state n that is set.
  uint32_t m_setStates = 0;
  /// Whether `HS_SOUL` has a round left; kept with the state's count.
  bool m_hasSoul = false;
  /// `m_idType <= 0 || m_life <= 0`, kept as life changes: asked of every candidate of every pick.
  bool m_dead = true;
  bool m_vacant = false;
  /// Where `noteVacancyIn` keeps the vacancy. A copy of the fighter keeps it nowhere: only the
  /// fighter in the seat reports to the seat's battle.
  struct VacancyLink {
    uint32_t* vacancies = nullptr;
    uint32_t bit = 0;

    VacancyLink() = default;
    VacancyLink(const VacancyLink&) {}
    VacancyLink& operator=(const VacancyLink&) { return *this; }
  };
  VacancyLink m_vacancyLink;
  bool m_hasHandSkill = false;
  unsigned m_handSkillCost = 0;
  int m_seat = 0;
  /// What follows from the stats, worked out as they change rather than at every hit.
  struct Derived {
    /// By `BattleStat`.
    std::array<int, kBattleStatCount> effective{};
    int dodgeChance = 0;
    int critChance = 0;
    double physicalShare = kUndefended;
    double magicShare = kUndefended;
  };
  Derived m_derived;
  static constexpr unsigned kEffectBits = 32;
  /// Bit n for each effect n below `kEffectBits` that one of the passives has.
  uint32_t m_passiveEffects = 0;
  /// Null when nobody listens: most battles are worked out unseen.
  BattleEvent* m_event = nullptr;
  BattleHero* m_lastAttacker = nullptr;

  bool m_isServant = false;
  bool m_isElite = false;
  int m_level = 0;
  int m_stone = 0;
  const ModelElement* m_model;

  BattleStats m_stats;
  int m_attack = 0;
  int m_captainLifeAdd = 0;
  int m_captainAttackAdd = 0;

  CastPlan m_plan;
  const SkillInfo* m_normalAttack;
  const SkillInfo* m_autoSkill;
  const SkillInfo* m_handSkill;
  Skills m_passiveSkills;
  Skills m_attributeSkills;

  static constexpr uint32_t kStuns = heroStateBits(HS_FAINT, HS_FAINT_LAST);
  static constexpr uint32_t kSilence = heroStateBits(HS_SILENCE, HS_SILENCE);
  /// Keeps bit `state` of `m_setStates`, and `m_hasSoul`, true to the state's count. Called after
  /// every change of a count.
  void noteSet(int state) {
    const uint32_t bit = uint32_t{1} << state;
    m_setStates = m_states[state].isSet() ? m_setStates | bit : m_setStates & ~bit;
    if (state != HS_SOUL) return;
    m_hasSoul = m_states[HS_SOUL].count >= 1;
    noteVacancy();
  }
  /// Every change of life goes through here.
  void setLife(int life) {
    m_life = life;
    noteVacancy();
  }
  void noteVacancy() {
    m_dead = m_idType <= 0 || m_life <= 0;
    const bool vacant = !isEmptySeat() && m_dead && !m_hasSoul;
    if (vacant == m_vacant) return;
    m_vacant = vacant;
    // Set or cleared rather than flipped: after a fighter was assigned over this one, the bit is
    // right again from its next change.
    if (uint32_t* vacancies = m_vacancyLink.vacancies) {
      *vacancies = vacant ? *vacancies | m_vacancyLink.bit : *vacancies & ~m_vacancyLink.bit;
    }
  }

  std::array<BuffStateT, kHeroStateCount> m_states;
  /// Bit n for each state n that `doStateBegin` wrote since `reset`; the others are as new.
  uint32_t m_touchedStates = 0;
};
