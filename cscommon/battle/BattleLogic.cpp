/*
 * Runs a battle between two sides of seated fighters as a state machine that the caller advances
 * by steps and rounds. Starting one copies the bench, seeds the random source, seats both teams
 * and runs the opening passives. A step then walks the acting order until a fighter acts, and
 * ending a round runs down states and decides whether someone has won. Turns, passives and hand
 * skills all meet in ProcessSkill, which applies a skill along with its follow-up. Target picks
 * and odds draw from one seeded source, so the order of calls is part of the result.
 */
#include "cscommon/battle/BattleLogic.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/battle/BattleEventEmpty.h"
#include "cscommon/battle/BufProcess.h"
#include "cscommon/battle/SelTargetPolicy.h"
#include "cscommon/lookups/SkillTableUtil.h"

using namespace battle_seats;

namespace {

/// The front rows and then the back rows, left before right.
constexpr std::array<int, kCount> kActingOrder = {0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10, 11};

const SkillInfo& skillById(int id) { return SkillTableUtil::instance()->getSkillInfo(id); }

/// A follow-up that changes its caster's next hit has to come before the skill it belongs to.
bool preparesHit(const SkillInfo& followUp) {
  // The test is a range, so it relies on the enum keeping the states that shape a hit together,
  // from HS_AVOID_DEFENSE to HS_DBATK.
  const auto state = stateOf(followUp);
  return state && *state >= HS_AVOID_DEFENSE && *state <= HS_DBATK;
}

bool reachesSouls(const SkillInfo& handSkill) {
  using enum TargetPolicy;
  const TargetPolicy policy = policyOf(handSkill);
  return effectOf(handSkill) == SkillEffect::HealByMagic &&
         (policy == AllAllies || policy == FrontAllies || policy == BackAllies);
}

void obeyTaunt(BattleHero& hero, BattleTargets& targets) {
  if (!hero.isSet(HS_TAUNT)) return;
  const BuffStateT& taunt = *hero.getState(HS_TAUNT);
  // With the setter dead or gone the picked targets stand, yet the taunt is still used up below.
  if (taunt.setter && !taunt.setter->isDead()) targets = {taunt.setter};
  hero.useUpState(HS_TAUNT);
}

}  // namespace

BattleLogic::BattleLogic(CorpsSkillOfJob corpsSkillOfJob)
    : m_corpsSkillOfJob(std::move(corpsSkillOfJob)) {
  // Room for a whole bench, so that no battle allocates.
  m_left.bench.reserve(kBenchPerSide);
  m_right.bench.reserve(kBenchPerSide);
  for (int seat = 0; seat < kCount; ++seat) {
    // Each fighter is handed the shared mask and its own bit, which is how processBakHeros learns
    // of free seats without scanning the fighters.
    m_fighters[seat].noteVacancyIn(m_vacantSeats, uint32_t{1} << seat);
  }
  // Seating an empty state fills the teams' fighter pointers, so the life totals can be asked for
  // before the first reset.
  const BattleState none;
  seatTeam(m_left, none, 0, 0);
  seatTeam(m_right, none, kPerSide, kBenchPerSide);
}

// Setting up.

bool BattleLogic::reset(BattleEvent* event, const BattleState& state) {
  m_event = BattleEventEmpty::orNull(event);
  m_bench = state.bench;
  m_outcome = {.win = false,
               .chapter = state.chapter,
               .checkpoint = state.checkpoint,
               .monsterGroup = state.monsterGroup};
  m_random.reset(state.seed);
  m_anger = 0;
  m_round = 0;
  m_step = 0;
  // No round has this number, so the first buffProcess of round 0 finds a difference and runs the
  // passives.
  m_passiveRound = kNoRound;
  m_finished = false;

  for (BattleHero& hero : m_fighters) hero.forgetPlan();
  // Both teams are seated before anyone enters, because enter reads the captain's skill from the
  // team.
  seatTeam(m_left, state, 0, 0);
  seatTeam(m_right, state, kPerSide, kBenchPerSide);
  // The sides enter by turns, which fixes the order in which the cast plans are drawn.
  for (int leftSeat = 0; leftSeat < kPerSide; ++leftSeat) {
    for (const int seat : {leftSeat, leftSeat + kPerSide}) enter(seat, state.field[seat], seat);
  }
  runOpeningPassives();
  return true;
}

void BattleLogic::seatTeam(Team& team, const BattleState& state, int firstSeat,
                           int firstBenchIndex) {
  team.captainSkillId = 0;
  team.bench.clear();
  for (int seat = firstSeat; seat < firstSeat + kPerSide; ++seat) {
    team.fighters[withinSide(seat)] = &m_fighters[seat];
    if (state.field[seat].IsCaptain != 0) team.captainSkillId = state.field[seat].CaptainSkill;
  }
  for (int index = firstBenchIndex; index < firstBenchIndex + kBenchPerSide; ++index) {
    const int idType = state.bench[index].IdType;
    // An idType of -1 marks an unused bench place. The index kept here points into the whole bench
    // array, where the right side's places follow the left's.
    if (idType != -1) team.bench.push_back({index, idType});
  }
}

void BattleLogic::enter(int seat, const PBPlayerServantCoreWraper& record, int seatCode) {
  BattleHero& hero = m_fighters[seat];
  hero.reset(record, m_event, seatCode);
  hero.setIndex(seat);
  // The captain's skill is kept by the team, so a substitute gets the same buff as those who
  // started, even after the captain has fallen.
  const SkillInfo& captainSkill = skillById(teamAt(seat).captainSkillId);
  hero.setCaptainBuff(effectOf(captainSkill), captainSkill.buff.MUN);
}

void BattleLogic::runOpeningPassives() {
  for (BattleHero& hero : m_fighters) {
    for (const SkillInfo* skill : hero.getAttributeSkills()) processPassiveSkill(hero, *skill);
  }
  if (!m_corpsSkillOfJob) return;
  // The player's corps helps the servants of both sides.
  for (BattleHero& hero : m_fighters) {
    if (!hero.isServant()) continue;
    const SkillInfo& skill = skillById(m_corpsSkillOfJob(hero.getJob()));
    if (isPassive(skill)) processPassiveSkill(hero, skill);
  }
}

// A round.

void BattleLogic::runPassives() {
  m_passiveRound = m_round;
  for (BattleHero& hero : m_fighters) {
    // The dead cast no passive; each passive asks again, as the one before may have killed.
    if (hero.isDead()) continue;
    for (const SkillInfo* skill : hero.getPassiveSkills()) {
      // A soul passive waits for its fighter's death.
      if (effectOf(*skill) != SkillEffect::Soul) processPassiveSkill(hero, *skill);
    }
  }
}

bool BattleLogic::nextStep() {
  while (!m_finished && m_step < kCount) {
    // The step moves on before the fighter acts, so one who cannot act is passed over for the
    // round. A substitute may still act in the round it enters: during step 3 (seat 6) a newcomer
    // in seat 3 is due at step 6, while one in seat 0 waits for the next round.
    if (processCharAction(kActingOrder[m_step++])) {
      processBakHeros();
      return true;
    }
  }
  return false;
}

bool BattleLogic::nextRound() {
  if (m_finished) return false;
  // States run down before the sides are judged, so a death from lasting damage counts in this
  // round.
  for (BattleHero& hero : m_fighters) {
    if (!hero.isEmptySeat()) hero.doStateAction();
  }

  // Every tie goes to the left side.
  if (isWipedOut(m_left) || isWipedOut(m_right)) {
    m_outcome.win = isWipedOut(m_right);
  } else if (++m_round > kLastRound) {
    // Rounds 0 to 30 are played, 31 in all: ending round 30 makes the count 31, and life left,
    // bench included, decides.
    m_outcome.win = getLeftHp() >= getRightHp();
  } else {
    m_step = 0;
    return true;
  }
  vectorClear();
  return false;
}

bool BattleLogic::isWipedOut(const Team& team) {
  return team.bench.empty() && std::ranges::all_of(team.fighters, &BattleHero::isDead);
}

// The parts of a step.

bool BattleLogic::processCharAction(int seat) {
  BattleHero& hero = m_fighters[seat];
  if (hero.isDead()) return false;
  if (!hero.isCandoAction()) {
    // The lost turn itself counts the stuns down. Returning false lets nextStep go on to the next
    // fighter.
    hero.consumeFaintAction();
    return false;
  }

  const bool confused = hero.isOn(HS_CONFUSE);
  const bool silenced = hero.isOn(HS_SILENCE);
  const SkillInfo& skill =
      hero.getAtkCastSkill(confused || silenced ? BattleHero::kNormalAttack : BattleHero::kByPlan);
  // Either state forces the normal attack. Confusion alone also widens the aim to anyone; with
  // silence as well, the attack keeps its own policy.
  const TargetPolicy policy = confused && !silenced ? TargetPolicy::Anyone : policyOf(skill);
  BattleTargets targets = pickTargets(hero, policy);
  if (silenced) logHeroState(HS_SILENCE);
  if (confused) hero.useUpState(HS_CONFUSE);
  // By now a confusion is spent even if nobody can be hit, whereas a taunt is kept for a later
  // turn.
  if (targets.empty()) return false;

  obeyTaunt(hero, targets);
  ProcessSkill(hero, skill, policy, targets);
  return true;
}

bool BattleLogic::processWithFollowUp(BattleHero& caster, const SkillInfo& skill,
                                      TargetPolicy policy, const BattleTargets& targets,
                                      bool handSkill) {
  const auto applyAlone = [&](const BattleTargets& to) {
    return apply(caster, skill, to, handSkill, /*followUp=*/false);
  };
  const auto applyFollowUp = [&](const SkillInfo& followUp, const BattleTargets& to) {
    return apply(caster, followUp, to, handSkill, /*followUp=*/true);
  };
  // A skill of the table knows its follow-up already; one made elsewhere has it looked up.
  const SkillInfo& followUp = skill.son ? *skill.son : skillById(skill.skill.SON);
  // A preparing follow-up picks its own targets, and its result does not stop the main skill.
  if (preparesHit(followUp)) {
    applyFollowUp(followUp, pickTargets(caster, policyOf(followUp)));
    return applyAlone(targets);
  }
  if (!applyAlone(targets)) return false;
  if (!isSkill(followUp)) return true;
  // With the same policy the follow-up hits the very same targets, including a taunter put in
  // their place. Another policy picks afresh, after the main skill has had its effect.
  if (policyOf(followUp) == policy) return applyFollowUp(followUp, targets);
  const BattleTargets others = pickTargets(caster, policyOf(followUp));
  return !others.empty() && applyFollowUp(followUp, others);
}

bool BattleLogic::processPassiveSkill(BattleHero& caster, const SkillInfo& skill) {
  // A dead caster is turned away before the odds are rolled, so it uses up no draw.
  if (caster.isDead() || !m_random.checkRandRate(skill.skill.ODDS)) return false;
  const BattleTargets targets = pickTargets(caster, policyOf(skill));
  if (targets.empty()) return false;
  ProcessSkill(caster, skill, policyOf(skill), targets);
  return true;
}

void BattleLogic::seatSubstitutes(uint32_t vacant) {
  // Seat by seat, the left side first. Entering changes no other seat, but may empty a bench.
  for (; vacant != 0; vacant &= vacant - 1) {
    const int seat = std::countr_zero(vacant);
    Bench& bench = teamAt(seat).bench;
    if (bench.empty()) continue;

    // Substitutes come from the end of the bench, highest index first. The index is copied out
    // because pop_back destroys the entry.
    const int index = bench.back().index;
    bench.pop_back();
    enter(seat, m_bench[index], substituteCode(seat));
    if (m_event) m_event->doChangeHero(substituteCode(seat));
  }
}

BattleTargets BattleLogic::pickTargets(const BattleHero& caster, TargetPolicy policy) {
  // A fighter's seat is one of the twelve: its place within its side needs no division.
  const int seat = caster.getIndex();
  const bool left = isLeft(seat);
  // The caster's own side is passed first, with its place in that side: seat 8 becomes place 2 on
  // the right.
  return SelTargetPolicy::selTarget(m_random, policy, left ? seat : seat - kPerSide,
                                    (left ? m_left : m_right).fighters,
                                    (left ? m_right : m_left).fighters);
}

// Hand skills.

bool BattleLogic::hasHandSkillTargets(int leftSeat) {
  return !getSkillTargets(leftSeat, m_fighters[leftSeat].getHandSkill()).empty();
}

bool BattleLogic::processGesture(int leftSeat) {
  BattleHero& hero = m_fighters[leftSeat];
  const SkillInfo& skill = hero.getHandSkill();
  if (m_finished || !canAfford(skill)) return false;
  // The cost is paid before the skill is applied, since applying it may change the anger too.
  // canAfford has ruled out going below zero.
  m_anger -= static_cast<unsigned>(skill.skill.COST);
  ProcessSkill(hero, skill, policyOf(skill), getSkillTargets(leftSeat, skill), /*handSkill=*/true);
  return true;
}

BattleTargets BattleLogic::getSkillTargets(int leftSeat, const SkillInfo& skill) {
  // Each way out makes its targets in place, with no copy.
  if (m_finished) return {};
  if (!reachesSouls(skill)) return pickTargets(m_fighters[leftSeat], policyOf(skill));
  BattleTargets targets = pickTargets(m_fighters[leftSeat], policyOf(skill));
  // Fallen allies that still have a soul are added after the normal targets. Hand skills belong to
  // the left side, hence m_left.
  std::ranges::copy_if(m_left.fighters, std::back_inserter(targets), &BattleHero::hasSoul);
  return targets;
}

bool BattleLogic::canAfford(const SkillInfo& handSkill) const {
  // Compared unsigned: a negative cost can never be paid.
  return isSkill(handSkill) && m_anger >= static_cast<unsigned>(handSkill.skill.COST);
}

int BattleLogic::getSkillAngerNum(int leftSeat) const {
  return m_finished ? -1 : m_fighters[leftSeat].getHandSkill().skill.COST;
}

int BattleLogic::getSkillCdNum(int leftSeat) const {
  return m_finished ? -1 : m_fighters[leftSeat].getHandSkill().skill.SKILLCD;
}

unsigned BattleLogic::getAngerNum() {
  // Until this is read, anger can stand above the cap and be spent: from 115, a cost of 30 leaves
  // 85, but 70 if it was read first.
  m_anger = std::min(m_anger, kMaxAnger);
  return m_anger;
}

// How things stand.

BattleFinishData BattleLogic::getFinishData() const { return m_outcome; }

BattleHero* BattleLogic::getBattleHero(int seat) {
  // The pointer is to the seat's own object, which a substitute takes over in place, so it stays
  // valid but may come to stand for another fighter.
  return seat >= 0 && seat < kCount ? &m_fighters[seat] : nullptr;
}

std::array<bool, kHeroStateCount> BattleLogic::getServantBuffState(int seat) {
  const BattleHero* hero = getBattleHero(seat);
  if (!hero || hero->isDead()) return {};
  return hero->getBufState();
}

int BattleLogic::totalLife(const Team& team) const {
  int total = 0;
  for (const BattleHero* hero : team.fighters) total = wrappingSum(total, hero->getCurHp());
  for (const BackServantData& waiting : team.bench) {
    total = wrappingSum(total, m_bench[waiting.index].Life);
  }
  return total;
}
