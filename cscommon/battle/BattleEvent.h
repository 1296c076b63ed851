#pragma once

#include <span>
#include <vector>

#include "cscommon/battle/SkillInfo.h"

/// The only way the battle rules talk to the outside: each change is reported as it is made.
/// Fighters are named by seat (see BattleSeats.h). A receiver may read the rules from inside an
/// event, but must not drive or reset them.
class BattleEvent {
 public:
  virtual ~BattleEvent() = default;

  /// A skill is about to be applied. Follow-up skills are not announced.
  virtual void doAniAction(int caster, std::span<const int> targets, const SkillInfo& skill,
                           bool handSkill) = 0;

  /// Never sent by the rules: a scene's way to hold its figures and to let them go.
  virtual void pauseServant(const std::vector<int>& seats) = 0;
  virtual void resumeServant() = 0;

  /// A fighter lost life to one of its states at the end of a round.
  virtual void doStateDamageAction(int source, int target, int amount, const SkillInfo& skill) = 0;
  /// A skill hit. Also sent for amounts of 0 or less and for targets that were already dead.
  virtual void doDamageAction(int attacker, int target, int amount, const SkillInfo& skill) = 0;
  /// The second strike of `HS_DBATK`: the target lost twice the amount.
  virtual void doDoubleDamageAction(int attacker, int target, int amount,
                                    const SkillInfo& skill) = 0;
  /// The hit that follows is critical.
  virtual void doCritAction(int target, const SkillInfo& skill) = 0;
  virtual void doMissAction(int target, const SkillInfo& skill) = 0;

  /// A `HeroState` ended.
  virtual void doStateChange(int seat, int state) = 0;
  /// The skill's state began. Not sent when it was already on, nor for a stat raised for the whole
  /// battle.
  virtual void doStateChange(int setter, int target, const SkillInfo& skill) = 0;

  virtual void doRecoverHPAction(int source, int target, int amount, const SkillInfo& skill) = 0;
  /// A fighter was healed by its `HS_ADD_BLOOD` at the end of a round.
  virtual void doStateRecoverHPAction(int source, int target, int amount,
                                      const SkillInfo& skill) = 0;
  virtual void doRemoveDebuf(int source, int target, bool succeeded, float seconds) = 0;

  /// A fighter's life reached 0.
  virtual void doHeroDead(int seat) = 0;
  /// A substitute took a dead fighter's seat, which is `battle_seats::seatOfSubstitute(code)`.
  virtual void doChangeHero(int code) = 0;
  /// The stone colours raised the hit that follows.
  virtual void doStoneRestrain(int attackerStone) = 0;
};
