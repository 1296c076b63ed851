#pragma once

#include <array>
#include <string_view>

#include "Classes/screens/battle/BattleRoleEVELayer.h"
#include "Classes/screens/battle/BattleSceneBase.h"
#include "cscommon/battle/BattleHero.h"
#include "cscommon/battle/FixRandom.h"

/// The tutorial battle of the opening story. No rules run: `NGbattleTable` names the fighters, and
/// then step by step who attacks, who speaks and where the finger points. Nobody loses life.
class BattleFieldEVELayer : public BattleSceneBase, public BattleScript {
 public:
  static BattleFieldEVELayer* create() { return engine::create<BattleFieldEVELayer>(); }
  bool init();

  /// Starts the script.
  void openScheduleUpdate();
  /// Whether the script has reached its closing step.
  bool isLogicFinish() const { return m_logicFinished; }
  /// The tutorial never ends by itself: its owner takes it down.
  bool isFinished() const { return false; }

  int getcurStepFunc() const override { return m_step; }
  void setcurStepFunc(int step) override { m_step = step; }
  const BattleHero& fighterAt(int seat) const override { return m_fighters[seat]; }
  void doChangeHeroSkillView(int seat) override { showPortrait(seat); }

 private:
  void seatFighters();
  BattleSide sideOf(int seat);

  void perform(const NGbattleElement& step);
  void attack(int seat, int castKind);
  void setDialogString(std::string_view text, std::string_view portrait, int side);
  void hideDialog();
  void initHand(int seat);
  void endWait();

  std::array<BattleHero, battle_seats::kCount> m_fighters;
  FixRandom m_random;
  /// The steps up to this one name the fighters.
  int m_step = battle_seats::kCount;
  bool m_logicFinished = false;

  BattleRoleEVELayer* m_roles = nullptr;
  Layout m_dialog;
};
