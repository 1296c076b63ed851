/*
 * Paces a scripted battle: each time the countdown is found run out, the script's step number goes
 * up by one.
 */
#include "Classes/screens/battle/BattleRoleEVELayer.h"

bool BattleRoleEVELayer::init(const SeatPlaces& homes, RoleLayerOwner& owner,
                              BattleScript& script) {
  m_script = &script;
  return RoleLayerBase::init(homes, owner);
}

bool BattleRoleEVELayer::isActionOver() {
  if (!hasCountdownRunOut()) return false;
  m_script->setcurStepFunc(m_script->getcurStepFunc() + 1);
  return true;
}
