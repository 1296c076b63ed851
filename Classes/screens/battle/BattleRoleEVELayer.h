#pragma once

#include "Classes/screens/battle/RoleLayerBase.h"

/// The owner of a role layer whose battle follows a script.
class BattleScript {
 public:
  virtual ~BattleScript() = default;
  virtual int getcurStepFunc() const = 0;
  virtual void setcurStepFunc(int step) = 0;
};

/// The figures of the tutorial. They have no life bars and never fall, and they pace the script.
class BattleRoleEVELayer : public RoleLayerBase {
 public:
  static BattleRoleEVELayer* create(const SeatPlaces& homes, RoleLayerOwner& owner,
                                    BattleScript& script) {
    return engine::create<BattleRoleEVELayer>(homes, owner, script);
  }
  bool init(const SeatPlaces& homes, RoleLayerOwner& owner, BattleScript& script);

  /// Makes the script wait that long; a negative time ends the wait.
  void setCuntDownActionTime(float seconds) { m_countdown = seconds; }
  /// Every call that answers true moves the script on by a step.
  bool isActionOver();

 private:
  void PlayDieHero(RoleShowData&) override {}

  BattleScript* m_script = nullptr;
};
