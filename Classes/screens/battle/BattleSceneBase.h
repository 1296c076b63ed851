#pragma once

#include <array>
#include <string_view>

#include "Classes/screens/battle/ActionPlan.h"
#include "Classes/screens/battle/RoleLayerOwner.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/battle/BattleEvent.h"
#include "cscommon/battle/BattleState.h"
#include "engine/Preload.h"

class RoleLayerBase;

/// What the battle and the tutorial share: the field with its seats, the portraits for the hand
/// skills, the bar that names a skill, and the passing of events to the role layer.
class BattleSceneBase : public LayoutLayer, public BattleEvent, public RoleLayerOwner {
 public:
  void setVisibleSkillName(std::string_view name);

  engine::Node& ground() const override { return m_layout.root(); }
  void SetShowBackImg(bool show, int z) override;
  void shake() override;

  void doAniAction(int caster, std::span<const int> targets, const SkillInfo& skill,
                   bool handSkill) override;
  void pauseServant(const std::vector<int>& seats) override;
  void resumeServant() override;
  void doStateDamageAction(int source, int target, int amount, const SkillInfo& skill) override;
  void doDamageAction(int attacker, int target, int amount, const SkillInfo& skill) override;
  void doDoubleDamageAction(int attacker, int target, int amount, const SkillInfo& skill) override;
  void doCritAction(int target, const SkillInfo& skill) override;
  void doMissAction(int target, const SkillInfo& skill) override;
  void doStateChange(int seat, int state) override;
  void doStateChange(int setter, int target, const SkillInfo& skill) override;
  void doRecoverHPAction(int source, int target, int amount, const SkillInfo& skill) override;
  void doStateRecoverHPAction(int source, int target, int amount, const SkillInfo& skill) override;
  void doRemoveDebuf(int, int, bool, float) override {}
  void doHeroDead(int seat) override;
  void doChangeHero(int code) override;
  void doStoneRestrain(int attackerStone) override;

 protected:
  /// Builds the field, with a portrait for each left fighter. `fighterAt` must be ready.
  void loadField(std::string_view layoutFile, std::string_view background);
  SeatPlaces seatPlaces() const;
  /// Loads what the battle may show later, and holds it for the battle's life, so that no frame
  /// of the fight waits for a file.
  void preload(const BattleState& state);
  /// Events are shown from now on, by this layer.
  void addRoleLayer(RoleLayerBase* roles);
  /// Events are ignored from now on.
  void stopShowing();

  /// The button of a left seat; null for one that began empty, and for any other number.
  engine::ImageView* skillButton(int seat) const;
  /// Shows the seat's button, with the head of the fighter who now has the seat.
  void showPortrait(int seat);
  void hideSkillName();
  /// A fighter's death is about to be shown.
  virtual void onFallen(int /*seat*/) {}

  void onExit() override;

 private:
  void addSkillButtons();
  void fadeDimming(float seconds);

  RoleLayerBase* m_roleLayer = nullptr;
  bool m_showing = false;
  engine::Widget* m_dimming = nullptr;
  float m_dimmedSeconds = 0;
  std::array<engine::ImageView*, battle_seats::kPerSide> m_skillButtons{};
  std::vector<engine::Preload::Held> m_preloaded;
};
