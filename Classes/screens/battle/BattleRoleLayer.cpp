/*
 * Adds to the shared role layer what a computed battle needs: life bars, a search for occupied
 * seats, and extra time for damage and healing that come from states.
 */
#include "Classes/screens/battle/BattleRoleLayer.h"

#include <utility>

#include "Classes/modules/BattleModule.h"

namespace {

constexpr float kRoundEndSeconds = 1;

}  // namespace

bool BattleRoleLayer::init(const SeatPlaces& homes, RoleLayerOwner& owner) {
  if (!RoleLayerBase::init(homes, owner)) return false;
  loadingRoleData(0);
  return true;
}

void BattleRoleLayer::loadingRoleData(int seat) {
  while (seat < battle_seats::kCount && fighterAt(seat).getModuleName().empty()) ++seat;
  m_loadingEnded = seat >= battle_seats::kCount;
}

RoleShowData& BattleRoleLayer::createRoleData(int seat) {
  RoleShowData& figure = RoleLayerBase::createRoleData(seat);
  figure.addLifeBar();
  return figure;
}

void BattleRoleLayer::doStateDamageAction(int target, int amount, const SkillInfo& skill) {
  // Damage of zero earns no extra time.
  if (amount > 0) lingerOnceARound(m_lastDamageRound);
  RoleLayerBase::doStateDamageAction(target, amount, skill);
}

void BattleRoleLayer::doStateRecoverHPAction(int source, int target, int amount,
                                             const SkillInfo& skill) {
  lingerOnceARound(m_lastHealRound);
  RoleLayerBase::doStateRecoverHPAction(source, target, amount, skill);
}

void BattleRoleLayer::lingerOnceARound(std::optional<int>& lastRound) {
  const int round = BattleModule::instance()->getBattleLogic()->getCurRound();
  // An empty `lastRound` differs from any round, so the first call always adds the second. Damage
  // and healing keep separate rounds, so a round with both adds two.
  if (std::exchange(lastRound, round) != round) m_countdown += kRoundEndSeconds;
}
