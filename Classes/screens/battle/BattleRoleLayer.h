#pragma once

#include <optional>

#include "Classes/screens/battle/RoleLayerBase.h"

/// The figures of a battle that the rules compute: they have life bars, and they fall.
class BattleRoleLayer : public RoleLayerBase {
 public:
  static BattleRoleLayer* create(const SeatPlaces& homes, RoleLayerOwner& owner) {
    return engine::create<BattleRoleLayer>(homes, owner);
  }
  bool init(const SeatPlaces& homes, RoleLayerOwner& owner);

  /// Whether the scene may compute the next step.
  bool isActionOver() const { return hasCountdownRunOut() && !isFrozen(); }

  /// Walks from the seat to the next one that holds a fighter. `isLoadingEnd` once there is none.
  void loadingRoleData(int seat);
  bool isLoadingEnd() const { return m_loadingEnded; }

  void doStateDamageAction(int target, int amount, const SkillInfo& skill) override;
  void doStateRecoverHPAction(int source, int target, int amount, const SkillInfo& skill) override;

 private:
  RoleShowData& createRoleData(int seat) override;
  void PlayDieHero(RoleShowData& figure) override { figure.fall(); }

  /// Gives the numbers at the end of a round some time to be read, unless they have had it.
  void lingerOnceARound(std::optional<int>& lastRound);

  bool m_loadingEnded = false;
  std::optional<int> m_lastDamageRound;
  std::optional<int> m_lastHealRound;
};
