#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Classes/screens/battle/BattleSceneBase.h"
#include "Classes/screens/battle/BenchIcons.h"
#include "Classes/screens/battle/SkillImageState.h"
#include "cscommon/battle/BattleState.h"

class BattleRoleLayer;

/// The battle screen. It drives the rules a step at a time, whenever the figures have shown the
/// step before, and lets the player cast hand skills or skip.
///
/// A host adds it as a child of its own screen, polls `isFinished`, then reads
/// `BattleModule::instance()->getBattleLogic()->getFinishData()` and takes it down.
class BattleFieldLayer : public BattleSceneBase {
 public:
  /// `background` is the picture for a state that names no chapter and checkpoint.
  static BattleFieldLayer* create(const BattleState& state, bool canSkip,
                                  std::string_view background = {}) {
    return engine::create<BattleFieldLayer>(state, canSkip, background);
  }
  bool init(const BattleState& state, bool canSkip, std::string_view background);

  /// True once the battle is over and its closing pause has run out.
  bool isFinished() const { return m_finished; }
  bool isSkipBattle() const { return m_skipping; }

  /// Hides a left seat's hand-skill button.
  void setDeadSkillVisble(int seat);
  void setVisibleGuide(bool visible) { m_layout.setVisible("new_guide", visible); }

  const BattleHero& fighterAt(int seat) const override { return *m_logic->getBattleHero(seat); }
  void doChangeHeroSkillView(int seat) override;

 private:
  void setUpSkills();
  void setUpHud(bool canSkip);

  void update(float seconds);
  void step();
  bool canAfford(int seat) const;
  void cast(int seat);
  void skip();

  void refreshHud();
  void showRoundsLeft();
  void guideToFirstSkill();
  void dismissFinger();

  void onFallen(int seat) override;
  void onExit() override;

  BattleLogic* m_logic = nullptr;
  BattleRoleLayer* m_roles = nullptr;
  /// The seconds before the next step, or before the end.
  float m_wait = 0;
  bool m_finished = false;
  bool m_skipping = false;

  std::array<std::optional<SkillImageState>, battle_seats::kPerSide> m_skills;
  BenchIcons m_bench;
  int m_enemyLifeAtStart = 0;
  int m_roundsLeft = BattleLogic::kLastRound;
  bool m_guidePending = true;
};
