#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "cscommon/base/NonCopyable.h"
#include "cscommon/battle/BattleEvent.h"
#include "cscommon/battle/BattleHero.h"
#include "cscommon/battle/BattleState.h"
#include "cscommon/battle/BufProcess.h"
#include "cscommon/battle/FixRandom.h"

/// The battle rules, driven one fighter's action at a time:
///
///     logic.reset(&receiver, state);
///     do logic.buffProcess();
///     while (logic.nextStep() || logic.nextRound());
///
/// with `processGesture` between any two steps. Once the battle is over, driving it does nothing,
/// and the fighters stay as they ended, at the same addresses, for a display that lags behind.
class BattleLogic : qo::NonCopyable {
 public:
  /// Rounds count from 0. After this one the side with more life left wins.
  static constexpr int kLastRound = 30;
  static constexpr unsigned kMaxAnger = 100;
  static constexpr int kNoRound = -1;

  /// A substitute still waiting.
  struct BackServantData {
    /// Its record's place in `BattleState::bench`.
    int index;
    int idType;
  };
  using Bench = std::vector<BackServantData>;

  /// The id of the skill that the player's corps gives to servants of a job, or -1.
  using CorpsSkillOfJob = std::function<int(int job)>;

  explicit BattleLogic(CorpsSkillOfJob corpsSkillOfJob = nullptr);

  /// Starts a battle, with the passives that open it. The receiver may be null.
  bool reset(BattleEvent* event, const BattleState& state);
  /// Runs both sides' passives, on the first call of each round only.
  void buffProcess() {
    // Called before every step, and mostly with the round's passives run already.
    if (!m_finished && m_passiveRound != m_round) runPassives();
  }
  /// Lets the next fighter act. False when the round has nobody left.
  bool nextStep();
  /// Ends the round. False when that ends the battle.
  bool nextRound();

  /// Whether a left fighter can cast its hand skill now; true when no battle is running.
  /// It picks the targets on trial, which may draw: ask only when the player tries to cast.
  bool getIsCanPlayHandSkill(int leftSeat) {
    if (m_finished) return true;
    // The checks that draw nothing come first: they are asked often, and mostly fail.
    return m_fighters[leftSeat].isReadyForHandSkill(m_anger) && hasHandSkillTargets(leftSeat);
  }
  /// Casts a left fighter's hand skill. False when it has none or the anger does not cover it.
  bool processGesture(int leftSeat);
  /// Whom a left fighter's hand skill would hit. May draw.
  BattleTargets getSkillTargets(int leftSeat, const SkillInfo& skill);
  /// The hand skill's anger cost, or -1 when no battle is running.
  int getSkillAngerNum(int leftSeat) const;
  /// The hand skill's cool-down in seconds, or -1 when no battle is running.
  int getSkillCdNum(int leftSeat) const;
  /// The anger that both sides' attacks build. Reading it is what caps it at `kMaxAnger`.
  unsigned getAngerNum();

  bool isFinish() const { return m_finished; }
  BattleFinishData getFinishData() const;
  int getCurRound() const { return m_round; }

  /// Null for a number that is no seat.
  BattleHero* getBattleHero(int seat);
  /// Which states are on; none for the dead.
  std::array<bool, kHeroStateCount> getServantBuffState(int seat);
  const PBPlayerServantCoreWraper& getBackHero(int index) const { return m_bench[index]; }
  const Bench& getBackServantLeft() const { return m_left.bench; }
  const Bench& getBackServantRight() const { return m_right.bench; }
  /// The life of a side's fighters and of its bench.
  int getLeftHp() const { return totalLife(m_left); }
  int getRightHp() const { return totalLife(m_right); }

  // The parts of a step.
  /// One fighter's turn. False when it did not act.
  bool processCharAction(int seat);
  /// Whom the caster would hit by that policy. May draw.
  BattleTargets pickTargets(const BattleHero& caster, TargetPolicy policy);
  /// Applies a skill and its follow-up; `policy` is what the targets were picked by.
  bool ProcessSkill(BattleHero& caster, const SkillInfo& skill, TargetPolicy policy,
                    const BattleTargets& targets, bool handSkill = false) {
    // Most skills have no follow-up: they are applied from here, with no call between.
    if (!skill.son && skill.skill.SON == -1) return apply(caster, skill, targets, handSkill, false);
    return processWithFollowUp(caster, skill, policy, targets, handSkill);
  }
  /// Applies a passive if its odds come up and it has a target.
  bool processPassiveSkill(BattleHero& caster, const SkillInfo& skill);
  /// Fills the seats of the dead from the benches.
  void processBakHeros() {
    // Asked after every action, and mostly with no seat free that a substitute could take.
    if (const uint32_t seats = m_vacantSeats & seatsWithSubstitutes()) seatSubstitutes(seats);
  }
  /// Stops the battle where it stands.
  void vectorClear() { m_finished = true; }

 private:
  struct Team {
    BattleSide fighters{};
    Bench bench;
    int captainSkillId = 0;
  };

  bool apply(BattleHero& caster, const SkillInfo& skill, const BattleTargets& targets,
             bool handSkill, bool followUp) {
    return BufProcess::doActiveBufProcess(
        {m_random, m_event, skill, caster, targets, handSkill, followUp}, m_anger);
  }
  bool processWithFollowUp(BattleHero& caster, const SkillInfo& skill, TargetPolicy policy,
                           const BattleTargets& targets, bool handSkill);
  /// Bit n for each seat n whose side has a substitute waiting.
  uint32_t seatsWithSubstitutes() const {
    constexpr uint32_t kLeftSeats = (uint32_t{1} << battle_seats::kPerSide) - 1;
    return (m_left.bench.empty() ? 0 : kLeftSeats) |
           (m_right.bench.empty() ? 0 : kLeftSeats << battle_seats::kPerSide);
  }
  /// Fills those of the seats, as bits, that a substitute is left for.
  void seatSubstitutes(uint32_t vacant);
  void seatTeam(Team& team, const BattleState& state, int firstSeat, int firstBenchIndex);
  Team& teamAt(int seat) { return battle_seats::isLeft(seat) ? m_left : m_right; }
  Team& teamAgainst(int seat) { return battle_seats::isLeft(seat) ? m_right : m_left; }
  void enter(int seat, const PBPlayerServantCoreWraper& record, int seatCode);
  void runOpeningPassives();
  void runPassives();
  bool canAfford(const SkillInfo& handSkill) const;
  bool hasHandSkillTargets(int leftSeat);
  int totalLife(const Team& team) const;
  static bool isWipedOut(const Team& team);

  CorpsSkillOfJob m_corpsSkillOfJob;
  /// Null when nobody listens.
  BattleEvent* m_event = nullptr;
  /// The battle's `BattleState::bench`, which is all of the state that outlasts `reset`.
  std::array<PBPlayerServantCoreWraper, 2 * battle_seats::kBenchPerSide> m_bench;
  FixRandom m_random;

  std::array<BattleHero, battle_seats::kCount> m_fighters;
  /// Bit n for each seat n that a substitute may take, kept by the fighters.
  uint32_t m_vacantSeats = 0;
  Team m_left;
  Team m_right;

  unsigned m_anger = 0;
  int m_round = 0;
  int m_step = 0;
  /// The round whose passives have run; none before the first.
  int m_passiveRound = kNoRound;
  bool m_finished = true;
  BattleFinishData m_outcome;
};
