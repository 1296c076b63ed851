#pragma once

#include "cscommon/battle/BattleHero.h"

/// Turns a skill's target policy into the fighters it hits. Seats count within a side (0-5), and
/// only the living are chosen unless it is said otherwise.
class SelTargetPolicy {
 public:
  /// May be empty.
  static BattleTargets selTarget(FixRandom& random, TargetPolicy policy, int casterSeat,
                                 const BattleSide& own, const BattleSide& enemy);

  /// The nearest of the front row, else of the back row.
  static BattleTargets selSingleEnemy(int casterSeat, const BattleSide& enemy);
  /// The nearest of the back row, else of the front row.
  static BattleTargets selFarEnemy(int casterSeat, const BattleSide& enemy);
  /// The nearest lane that holds anyone.
  static BattleTargets selNearEnemy(int casterSeat, const BattleSide& enemy);
  /// Nobody, as on the game server.
  static BattleTargets selNearAliance() { return {}; }

  /// Alive or not.
  static BattleTargets selSelf(int casterSeat, const BattleSide& own);
  /// Whoever hit the caster last, alive or not.
  static BattleTargets selAttacker(int casterSeat, const BattleSide& own);
  /// The one with the least life left.
  static BattleTargets selLessHp(const BattleSide& side);

  static BattleTargets selAll(const BattleSide& side);
  /// The front row, else the back row.
  static BattleTargets selFront(const BattleSide& side);
  /// The back row, else the front row, from the last seat down.
  static BattleTargets selBack(const BattleSide& side);

  static BattleTargets selRandom(FixRandom& random, const BattleSide& side);
  /// `count` different ones; all, without a draw, when there are no more than that.
  static BattleTargets selRandEnemy(FixRandom& random, int count, const BattleSide& enemy);
  /// One of either side, but never the caster.
  static BattleTargets selRandOneOfField(FixRandom& random, int casterSeat, const BattleSide& own,
                                         const BattleSide& enemy);
};
