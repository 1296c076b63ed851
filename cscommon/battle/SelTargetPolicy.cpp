/*
 * Chooses whom a skill hits. `selTarget` turns a policy into a search; most searches read one side
 * in a fixed seat order, group by group, and keep the living of the first group that has any. The
 * random ones gather candidates first and then draw from the generator passed in, so both the
 * order of the candidates and the number of draws decide the outcome. Seats here count 0-5 within
 * a side, the caster's too. An empty result means that nobody fits.
 */
#include "cscommon/battle/SelTargetPolicy.h"

#include <utility>

#include "cscommon/battle/FixRandom.h"

using namespace battle_seats;

namespace {

/// A side's seats in the order they are tried.
using SeatOrder = std::array<int, kPerSide>;

constexpr SeatOrder kFrontFirst = {0, 1, 2, 3, 4, 5};
// The exact reverse, so a back row is listed as 5, 4, 3.
constexpr SeatOrder kBackFirst = {5, 4, 3, 2, 1, 0};

// By the caster's lane.
constexpr SeatOrder kSingleOrder[kLanes] = {
    {0, 1, 2, 3, 4, 5}, {1, 0, 2, 4, 3, 5}, {2, 1, 0, 5, 4, 3}};
// From lane 1 the back row is tried as 4, 3, 5, and the front row only when all of those are dead.
constexpr SeatOrder kFarOrder[kLanes] = {
    {3, 4, 5, 0, 1, 2}, {4, 3, 5, 1, 0, 2}, {5, 4, 3, 2, 1, 0}};
// Each pair is one lane, front seat then back seat, which is why this order is read in groups of
// two.
constexpr SeatOrder kNearOrder[kLanes] = {
    {0, 3, 1, 4, 2, 5}, {1, 4, 0, 3, 2, 5}, {2, 5, 1, 4, 0, 3}};

/// The lane of a seat within a side, which needs no division.
constexpr int laneOf(int casterSeat) {
  return casterSeat < kLanes ? casterSeat : casterSeat - kLanes;
}

// Group sizes must divide the six seats evenly, as `firstLivingGroup` does not check the end of
// the order inside a group.
constexpr int kOneSeat = 1;
constexpr int kOneLane = 2;
constexpr int kOneRow = kLanes;

/// Nobody with this much life counts as the weakest.
constexpr int kWeakestLifeLimit = 999999;

/// Reads the order in groups, and gives the living of the first group that has any.
BattleTargets firstLivingGroup(const BattleSide& side, const SeatOrder& order, int groupSize) {
  BattleTargets targets;
  // The search stops at the first group with a living member: with seats 0-2 dead, a search by
  // rows gives the living of 3-5.
  for (int first = 0; first < kPerSide && targets.empty(); first += groupSize) {
    for (int i = first; i < first + groupSize; ++i) {
      if (!side[order[i]]->isDead()) targets.push_back(side[order[i]]);
    }
  }
  return targets;
}

BattleTargets justOrNobody(BattleHero* hero) {
  return hero ? BattleTargets{hero} : BattleTargets{};
}

/// `count` of the candidates, fewer than there are, and none twice.
BattleTargets differentOnes(FixRandom& random, int count, BattleTargets candidates) {
  // A draw that lands on someone already taken is spent, and made again.
  const int living = static_cast<int>(candidates.size());
  BattleTargets targets;
  while (std::ssize(targets) < count) {
    // The taken place becomes null while the range of the draw stays the same, so landing there
    // again is noticed. The loop ends because more are living than are wanted.
    BattleHero* drawn = std::exchange(candidates[random.randValue(0, living)], nullptr);
    if (drawn) targets.push_back(drawn);
  }
  return targets;
}

BattleTargets oneOf(FixRandom& random, const BattleTargets& candidates) {
  // Nobody to choose from costs no draw, but a single candidate still costs one, since `rand`
  // draws even then.
  if (candidates.empty()) return {};
  return {candidates[random.rand(0, static_cast<int>(candidates.size()))]};
}

}  // namespace

BattleTargets SelTargetPolicy::selTarget(FixRandom& random, TargetPolicy policy, int casterSeat,
                                         const BattleSide& own, const BattleSide& enemy) {
  using enum TargetPolicy;
  // clang-format off
  switch (policy) {
    case Self:               return selSelf(casterSeat, own);
    case RandomEnemy:        return selRandom(random, enemy);
    case RandomAlly:         return selRandom(random, own);
    case AllEnemies:         return selAll(enemy);
    case AllAllies:          return selAll(own);
    case FrontEnemies:       return selFront(enemy);
    case FrontAllies:        return selFront(own);
    case BackEnemies:        return selBack(enemy);
    case BackAllies:         return selBack(own);
    case NearEnemies:        return selNearEnemy(casterSeat, enemy);
    case NearAllies:         return selNearAliance();
    case FarEnemy:           return selFarEnemy(casterSeat, enemy);
    case WeakestEnemy:       return selLessHp(enemy);
    case WeakestAlly:        return selLessHp(own);
    case LastAttacker:       return selAttacker(casterSeat, own);
    case TwoRandomEnemies:   return selRandEnemy(random, 2, enemy);
    case ThreeRandomEnemies: return selRandEnemy(random, 3, enemy);
    case FourRandomEnemies:  return selRandEnemy(random, 4, enemy);
    case FiveRandomEnemies:  return selRandEnemy(random, 5, enemy);
    case Anyone:             return selRandOneOfField(random, casterSeat, own, enemy);
    // Any policy without a case of its own also hits a single enemy.
    default:                 return selSingleEnemy(casterSeat, enemy);
  }
  // clang-format on
}

BattleTargets SelTargetPolicy::selSingleEnemy(int casterSeat, const BattleSide& enemy) {
  return firstLivingGroup(enemy, kSingleOrder[laneOf(casterSeat)], kOneSeat);
}

BattleTargets SelTargetPolicy::selFarEnemy(int casterSeat, const BattleSide& enemy) {
  return firstLivingGroup(enemy, kFarOrder[laneOf(casterSeat)], kOneSeat);
}

BattleTargets SelTargetPolicy::selNearEnemy(int casterSeat, const BattleSide& enemy) {
  return firstLivingGroup(enemy, kNearOrder[laneOf(casterSeat)], kOneLane);
}

BattleTargets SelTargetPolicy::selSelf(int casterSeat, const BattleSide& own) {
  return {own[casterSeat]};
}

BattleTargets SelTargetPolicy::selAttacker(int casterSeat, const BattleSide& own) {
  return justOrNobody(own[casterSeat]->getLastAttacker());
}

BattleTargets SelTargetPolicy::selLessHp(const BattleSide& side) {
  BattleHero* weakest = nullptr;
  int least = kWeakestLifeLimit;
  // Only a strictly lower life replaces the choice, so of equals the one in the lower seat is
  // taken.
  for (BattleHero* hero : side) {
    // By life alone: an empty seat that a captain's skill gave life to counts too.
    if (const int life = hero->getCurHp(); life > 0 && life < least) {
      weakest = hero;
      least = life;
    }
  }
  return justOrNobody(weakest);
}

BattleTargets SelTargetPolicy::selAll(const BattleSide& side) {
  // The whole side is one group, so this gives all the living in seat order.
  return firstLivingGroup(side, kFrontFirst, kPerSide);
}

BattleTargets SelTargetPolicy::selFront(const BattleSide& side) {
  return firstLivingGroup(side, kFrontFirst, kOneRow);
}

BattleTargets SelTargetPolicy::selBack(const BattleSide& side) {
  return firstLivingGroup(side, kBackFirst, kOneRow);
}

BattleTargets SelTargetPolicy::selRandom(FixRandom& random, const BattleSide& side) {
  return oneOf(random, selAll(side));
}

BattleTargets SelTargetPolicy::selRandEnemy(FixRandom& random, int count, const BattleSide& enemy) {
  BattleTargets candidates = selAll(enemy);
  // When there are no more living than wanted, all are hit and no draw is made.
  if (count >= std::ssize(candidates)) return candidates;
  return differentOnes(random, count, candidates);
}

BattleTargets SelTargetPolicy::selRandOneOfField(FixRandom& random, int casterSeat,
                                                 const BattleSide& own, const BattleSide& enemy) {
  BattleTargets candidates;
  // Enemy and ally alternate seat by seat, and this order decides whom a given draw means. The
  // caster is left out, so it never hits itself.
  for (int seat = 0; seat < kPerSide; ++seat) {
    if (!enemy[seat]->isDead()) candidates.push_back(enemy[seat]);
    if (!own[seat]->isDead() && seat != casterSeat) candidates.push_back(own[seat]);
  }
  return oneOf(random, candidates);
}
