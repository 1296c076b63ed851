#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "Classes/screens/battle/EffectPlayer.h"
#include "Classes/screens/battle/PlaybackQueues.h"
#include "Classes/screens/battle/RoleLayerOwner.h"
#include "Classes/screens/battle/RoleShowData.h"
#include "engine/Layer.h"

/// Shows the twelve fighters and plays what the rules report of them.
///
/// The rules report a whole action at once. It is turned into timed records, which are played over
/// the following frames while a countdown tells the scene when to ask for the next. A hand skill
/// has queues of its own, and plays while all else is frozen. The operations named as in
/// `BattleEvent` mean what they mean there; skills must live as long as the tables.
class RoleLayerBase : public engine::Layer {
 public:
  /// The owner must outlive the layer's time on the stage.
  bool init(const SeatPlaces& homes, RoleLayerOwner& owner);

  // The figures (RoleLayerBase.cpp).

  /// Whether the figures have appeared.
  bool getInitRoleFinish() const { return m_figuresAppeared; }
  void doDeadAction(int seat);
  void doChangeHero(int code);
  void pauseServant(const std::vector<int>& seats);
  void pauseServant();
  void resumeServant();

  /// True freezes the field until the hand skill reported next has played; false lets go what was
  /// held. Neither does anything while the field is frozen.
  void setAllAniStop(bool stop);
  bool isFrozen() const { return m_frozen; }
  /// Thaws the field and plays nothing more.
  void stopPlayback();
  /// For the end of the scene: also takes the figures away and unloads their files.
  void removeAllMartyr();

  // Actions (RoleLayerActions.cpp).

  void doAniAction(int caster, const std::vector<int>& targets, const SkillInfo& skill,
                   bool handSkill);
  void doDamageAction(int target, int amount, const SkillInfo& skill);
  /// Plays the attack once more, when the first has been shown.
  void doDoubleDamageAction(int attacker, int target, const SkillInfo& skill);
  void doCritAction(int target, const SkillInfo& skill);
  void doMissAction(int target, const SkillInfo& skill);
  void doStoneRestrain(int attackerStone) { m_effects.doStoneRestrain(attackerStone, *this); }

  // Heals and states, which are shown at once (RoleLayerStates.cpp).

  void doRecoverHPAction(int source, int target, int amount, const SkillInfo& skill);
  virtual void doStateDamageAction(int target, int amount, const SkillInfo& skill);
  virtual void doStateRecoverHPAction(int source, int target, int amount, const SkillInfo& skill);
  /// A new round: the numbers at its end start their queue afresh.
  void resetRoundRecoverHP();
  void doStateChange(int setter, int target, const SkillInfo& skill);
  void doStateChange(int seat, int state);

 protected:
  /// Gives the seat a new figure of its fighter.
  virtual RoleShowData& createRoleData(int seat);
  /// The moment of a fighter's death has come.
  virtual void PlayDieHero(RoleShowData& figure) = 0;

  /// Whether half a second has passed since the last planned moment.
  bool hasCountdownRunOut() const;
  const BattleHero& fighterAt(int seat) const { return m_owner->fighterAt(seat); }

  /// The seconds until the last planned moment.
  float m_countdown = 0;

 private:
  /// The second strike of a double attack.
  struct Replay {
    int attacker = 0;
    std::vector<int> targets;
    const SkillInfo* skill = nullptr;
  };

  /// Where the caster of a hand skill was when the field froze.
  struct Interrupted {
    int seat;
    engine::Vec2 position;
  };

  RoleShowData& figureAt(int seat) const { return *m_figures[seat]; }
  float deathDelay(int seat) const;
  void PlayChangeHero(int seat);
  void welcome(int seat);
  void thaw();

  // Planning.
  PlaybackQueues& queues() { return m_handMode ? m_handQueues : m_queues; }
  void planAttack(int caster, engine::Vec2 from, const SkillInfo& skill);
  void playAnimationFinish(int seat, float delay);
  void planEffects(int caster, const std::vector<int>& targets, engine::Vec2 from,
                   const SkillInfo& skill);
  void playDefActionTimes(int seat, const SkillInfo& skill);
  /// The skill's hit times that are not 0; none on an empty seat.
  std::vector<float> hitsOn(int seat, const SkillInfo& skill) const;
  void waitUntil(float moment);

  // Playing.
  void update(float seconds);
  void playHandSkill(float seconds);
  void playBattle(float seconds);
  void pump(PlaybackQueues& queues, float seconds);
  void PlayMove(const MoveProcess& move, bool handSkill);
  void PlayDamage(const DamageProcess& damage);
  void PlayFightText(int seat, std::string_view textKey);

  // Labels.
  void ShowStateLable(int seat, std::string_view text, float delay = 0);
  /// The battle waits for this one.
  void ShowStateInsertLable(int seat, std::string_view text);
  /// Names the state of a skill that heals or hurts each round.
  void doStateShowLableAction(int seat, const SkillInfo& skill, float delay);
  void announceState(int setter, int target, int state, const BuffElement& buff);

  RoleLayerOwner* m_owner = nullptr;
  SeatPlaces m_homes;
  std::array<engine::Ref<RoleShowData>, battle_seats::kCount> m_figures;
  bool m_figuresAppeared = false;
  EffectPlayer m_effects;
  engine::TimerId m_playback = engine::TimerId::None;

  PlaybackQueues m_queues;
  TimedQueue<SeatCue, Due::BelowZero> m_deaths;
  TimedQueue<SeatCue, Due::BelowZero> m_substitutions;
  int m_awaitedSubstitutes = 0;
  std::optional<Replay> m_replay;
  bool m_heldByLabel = false;
  int m_stateDamageNumbers = 0;
  int m_stateHealNumbers = 0;

  PlaybackQueues m_handQueues;
  /// Whether the action reported last is a hand skill.
  bool m_handMode = false;
  bool m_handPlaying = false;
  bool m_frozen = false;
  std::optional<Interrupted> m_interrupted;
  std::vector<engine::Weak<engine::Node>> m_heldNodes;
};
