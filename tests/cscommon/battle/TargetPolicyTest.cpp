/*
 * Sets up battles on twelve seats and checks which seats a targeting policy picks, and in what
 * order. Picks are turned from hero pointers into seat numbers, so a table can hold the dead, the
 * caster and the result. Seats 0 to 5 form one side and 6 to 11 the other, with the lower three of
 * a side in front. Random picks depend on how many draws came before them in the same battle.
 */
#include "tests/cscommon/battle/BattleFixture.h"

using enum TargetPolicy;

namespace {

class Targets : public BattleFixture {
 protected:
  /// A full field but for the dead. The higher the seat, the more life; 3 and 4 tie, as do 9, 10.
  void startWithout(const std::vector<int>& dead) {
    std::map<int, Record> field;
    // Seat 10 gets 100 + 10 - 1 = 109, the same as seat 9, so a weakest pick between them has to
    // settle a tie; the lower seat wins.
    for (int seat = 0; seat < 12; ++seat) field[seat] = servant(100 + seat - (seat % 6 == 4));
    for (const int seat : dead) field[seat].Life = 0;
    start(field);
  }

  std::vector<int> pick(int caster, TargetPolicy policy) {
    std::vector<int> seats;
    for (const auto* target : logic.pickTargets(hero(caster), policy)) {
      seats.push_back(target->getIndex());
    }
    return seats;
  }
};

TEST_F(Targets, FollowTheirPolicy) {
  const struct {
    TargetPolicy policy;
    int caster;
    std::vector<int> dead;
    // The order counts too: BackEnemies gives 11, 10, 9.
    std::vector<int> expected;
  } kCases[] = {
      {SingleEnemy, 4, {}, {7}},
      {SingleEnemy, 4, {7, 6}, {8}},
      {SingleEnemy, 8, {0, 1, 2}, {5}},
      {SingleEnemy, 0, {6, 7, 8, 9, 10, 11}, {}},
      {TargetPolicy{77}, 2, {8}, {7}},
      {FarEnemy, 1, {10}, {9}},
      {FarEnemy, 5, {9, 10, 11}, {8}},
      {NearEnemies, 2, {8, 11}, {7, 10}},
      {NearEnemies, 1, {7}, {10}},
      {NearAllies, 0, {}, {}},
      {Self, 9, {9}, {9}},
      {AllEnemies, 0, {7, 11}, {6, 8, 9, 10}},
      {AllAllies, 6, {7, 11}, {6, 8, 9, 10}},
      {FrontEnemies, 0, {7}, {6, 8}},
      {FrontEnemies, 0, {6, 7, 8}, {9, 10, 11}},
      {FrontAllies, 5, {}, {0, 1, 2}},
      {BackEnemies, 0, {}, {11, 10, 9}},
      {BackAllies, 0, {3, 4, 5}, {2, 1, 0}},
      {WeakestEnemy, 0, {6, 7, 8}, {9}},
      {WeakestAlly, 5, {0}, {1}},
      {LastAttacker, 0, {}, {}},
      {RandomEnemy, 0, {}, {8}},  // 38 % 6
      {RandomAlly, 0, {1}, {4}},  // 38 % 5
      {TwoRandomEnemies, 0, {}, {8, 9}},
      {ThreeRandomEnemies, 0, {6}, {10, 11, 9}},  // entries 3, 4, 3 again, 2
      {FourRandomEnemies, 0, {6, 8, 10}, {7, 9, 11}},
      {FiveRandomEnemies, 0, {}, {8, 9, 10, 7, 11}},
      {Anyone, 0, {}, {9}},  // 38 % 11 of 6, 7, 1, 8, 2, 9, ...
      {Anyone, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}},
  };
  for (const auto& c : kCases) {
    // A new battle restarts the draws, so 38 comes first in each random case.
    startWithout(c.dead);
    EXPECT_EQ(pick(c.caster, c.policy), c.expected)
        << "policy " << static_cast<int>(c.policy) << " from seat " << c.caster;
  }
}

TEST_F(Targets, DrawForALoneCandidateButNotWhenAllAreTaken) {
  startWithout({6, 7, 8, 9, 10});
  // One enemy is left for two places, so it is taken without a draw; a draw here would shift the
  // ones below.
  pick(0, TwoRandomEnemies);
  pick(0, RandomEnemy);
  EXPECT_EQ(pick(0, RandomAlly), std::vector{3});  // the second draw, 7719 % 6
}

TEST_F(Targets, IncludeALastAttackerWhoHasDied) {
  startWithout({});
  // Seat 7 has to strike seat 1 before it is killed, or there would be no last attacker to find.
  cast(7, {.effect = SkillEffect::DamageByLevel, .amount = 1});
  cast(1, {});
  ASSERT_TRUE(hero(7).isDead());
  EXPECT_EQ(pick(1, LastAttacker), std::vector{7});
}

TEST_F(Targets, LeaveOutGiantsAsTheWeakest) {
  start({{0, servant()}, {6, servant(999999)}});
  EXPECT_TRUE(pick(0, WeakestEnemy).empty());
}

}  // namespace
