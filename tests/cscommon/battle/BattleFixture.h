#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "cscommon/battle/BattleLogic.h"
#include "tests/cscommon/battle/EventLog.h"
#include "tests/cscommon/tables/TablesTest.h"

/// A skill's row and its buff's row in one line.
struct TestSkill {
  int id = 99;
  SkillEffect effect = SkillEffect::Damage;
  int amount = 0;
  TargetPolicy goal = TargetPolicy::SingleEnemy;
  AttackType type = AttackType::Physical;
  int rounds = 1;
  int odds = 1000;
  bool flat = false;
  bool passive = false;
  int son = -1;
  int cost = 0;
};

constexpr SkillEffect begins(int state) { return SkillEffect{100 + state}; }

/// Battles on hand-written tables. With the seed 0 the generator draws 38, 7719, 21238, 2437, 8855,
/// 11797, 8365, 32285, 10450, 30612, 5853, 28100: the per cent rolls are their last two digits and
/// the per mille rolls their last three.
class BattleFixture : public TablesTest {
 protected:
  using Record = PBPlayerServantCoreWraper;

  /// Servant types, of jobs 1 and 2. Their normal attack is `kStrike`.
  static constexpr int kMan = 1;
  static constexpr int kWoman = 2;
  /// An elite monster whose three skills are `kStrike`.
  static constexpr int kOgre = 50;
  /// Plain physical damage to a single enemy.
  static constexpr int kStrike = 1;

  void SetUp() override;

  /// Fills the skill tables with `kStrike` and these. Call it before `start`.
  static void defineSkills(std::vector<TestSkill> skills);
  /// A skill that is in no table.
  const SkillInfo& loose(const TestSkill& skill);

  /// A man with 1000 life, AP and MP, no defence, and `kStrike` whatever his plan says.
  static Record servant(int life = 1000);

  /// Fighters by seat, and substitutes by their index in the state's bench.
  void start(const std::map<int, Record>& field, const std::map<int, Record>& bench = {});
  BattleHero& hero(int seat) { return *logic.getBattleHero(seat); }
  /// Begins a state, set by the fighter itself, and forgets the event.
  void give(int seat, int state, TestSkill skill = {});
  /// The seat casts the skill, by the skill's own policy. Gives the events.
  std::string cast(int seat, const TestSkill& skill);
  /// Plays the present round out. Gives the events.
  std::string playRound();

  std::map<int, int> corpsSkillByJob;
  BattleLogic logic{[this](int job) { return corpsSkillByJob.try_emplace(job, -1).first->second; }};
  EventLog log;

 private:
  std::deque<SkillInfo> m_looseSkills;
};
