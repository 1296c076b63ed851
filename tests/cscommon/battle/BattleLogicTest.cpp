/*
 * Plays scripted battles through BattleLogic and compares the events with expected text. A test
 * places fighters with start, which clears the log and resets the rules, then advances by whole
 * rounds, single steps or hand skills, and reads what the log collected. Events are compared in
 * exact order, and one extra random draw would shift the later rolls. The plans of normal attacks
 * and skills come from the process generator instead, so a test that doesn't seed it must hold for
 * whatever plan is drawn.
 */
#include <cstdlib>

#include "cscommon/tables/WorldTables.h"
#include "tests/cscommon/battle/BattleFixture.h"

using enum SkillEffect;
using enum TargetPolicy;

namespace {

class Battle : public BattleFixture {
 protected:
  /// A servant whose attacks deal nothing.
  static Record harmless(int life = 1000) {
    Record record = servant(life);
    // Attacks still land and log a 0, so turns can be watched without these servants killing
    // anyone.
    record.AP = 0;
    return record;
  }

  std::string step() {
    logic.nextStep();
    return log.take();
  }
};

TEST_F(Battle, PlaysAWholeSeededFight) {
  defineSkills(
      {{.id = 2, .effect = begins(HS_SUB_BLOOD), .amount = 100, .odds = 500, .passive = true}});
  Record poisoner = servant(2500);
  poisoner.PassiveSkillID = 2;
  poisoner.Crit = 16000;  // 40 %
  Record guard = servant(1400);
  // Halves the physical hits on the guard: 1000 x 1500 / (1500 + 1500) = 500.
  guard.PD = 1500;
  guard.AP = 400;
  Record ogre = servant(600);
  ogre.IdType = kOgre;
  // Bench places 0 to 3 belong to the left and 4 to 7 to the right, so the ogre can replace the
  // guard.
  start({{3, poisoner}, {7, guard}}, {{4, ogre}});

  // Odds 38 and 719: the passive fires, its poison does not stick. Rolls 38, 37 and 55, 97.
  EXPECT_EQ(playRound(),
            "3 casts 2 at 7, "
            "7 casts 1 at 3, 7 hits 3 for 400, 3 casts 1 at 7, 3 hits 7 for 500");
  // Odds 365 and 285: it sticks. Rolls 50, 12, then 53 and 0, which is critical.
  EXPECT_EQ(playRound(),
            "3 casts 2 at 7, 3 puts 7 on 7, 7 casts 1 at 3, 7 hits 3 for 400, "
            "3 casts 1 at 7, crit on 7, 3 hits 7 for 1000, 7 dies, 1007 enters");
  EXPECT_EQ(hero(7).getModuleBloodHeight(), 170);
  // Odds 142 and 281. Rolls 37, 21 and 45, 85. The dead do not bleed.
  EXPECT_EQ(playRound(),
            "3 casts 2 at 7, 3 puts 7 on 7, 7 casts 1 at 3, 7 hits 3 for 1000, "
            "3 casts 1 at 7, 3 hits 7 for 1000, 7 dies");

  EXPECT_TRUE(logic.isFinish());
  EXPECT_TRUE(logic.getFinishData().win);
  EXPECT_EQ(logic.getAngerNum(), 60U);
  EXPECT_EQ(playRound(), "");
  // Seat 3 is the sole survivor: 2500 - 400 - 400 - 1000 = 700.
  EXPECT_EQ(logic.getLeftHp(), 700) << "a display that lags behind still reads the fighters";
  EXPECT_EQ(logic.getSkillAngerNum(3), -1);
}

TEST_F(Battle, LetsTheFrontRowsActFirst) {
  std::map<int, Record> field;
  for (int seat = 0; seat < 12; ++seat) field[seat] = harmless();
  start(field);
  // The loop below reads the acting seat off the front of the event. stoi would throw on an empty
  // log, so a successful step has to write something.
  std::vector<int> order;
  while (logic.nextStep()) order.push_back(std::stoi(log.take()));
  EXPECT_EQ(order, (std::vector{0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10, 11}));
}

TEST_F(Battle, ObeysStunConfusionSilenceAndTaunt) {
  defineSkills({{.id = 2, .effect = HealFixed, .goal = Self}});
  Record healer = harmless();
  healer.AutoSkillID = 2;
  const auto begin = [&] {
    start({{0, healer}, {1, harmless()}, {6, harmless()}, {9, harmless()}});
  };

  begin();
  give(0, HS_FAINT_LAST, {.rounds = 0});
  // The stunned turn is spent, and the same step goes on to seat 1.
  EXPECT_EQ(step(), "0 loses 15, 1 casts 1 at 6, 1 hits 6 for 0");

  begin();
  give(0, HS_CONFUSE);  // 38 % 3 of 6, 1, 9
  EXPECT_EQ(step(), "0 loses 0, 0 casts 1 at 9, 0 hits 9 for 0");

  begin();
  give(0, HS_CONFUSE);
  give(0, HS_SILENCE);
  EXPECT_FALSE(logic.getIsCanPlayHandSkill(0));
  // Confusion is used up, but silence decides: the random pick that sent the blow to 9 above is
  // not made, and the plain attack goes to 6.
  EXPECT_EQ(step(), "0 loses 0, 0 casts 1 at 6, 0 hits 6 for 0");
  // Plans on the left begin 112112 or 211211, so three turns in a row include one meant for the
  // heal.
  for (int turn = 0; turn < 3; ++turn) logic.processCharAction(0);
  EXPECT_EQ(log.take().find("heals"), std::string::npos);

  begin();
  // Seat 9 stands behind 6, yet the taunt makes it the target, and of a plain attack even when the
  // plan says heal.
  cast(9, {.effect = begins(HS_TAUNT)});
  EXPECT_EQ(step(), "0 loses 17, 0 casts 1 at 9, 0 hits 9 for 0");
}

TEST_F(Battle, CastsFollowUpsUnannounced) {
  defineSkills({{.id = 2, .effect = begins(HS_DBATK), .goal = Self},
                {.id = 3, .effect = HealFixed, .amount = 9, .goal = Self},
                {.id = 4, .effect = begins(HS_SILENCE), .goal = RandomEnemy}});
  // A follow-up that begins HS_DBATK comes before the damage, so the very blow that brought it
  // strikes twice; the heal and the silence come after. With odds 0 the state fails, and its
  // follow-up is dropped too.
  const struct {
    TestSkill skill;
    const char* expected;
  } kCases[] = {
      {{.son = 2},
       "0 puts 22 on 0, 0 casts 99 at 6, 0 hits 6 for 0, 0 hits 6 for twice 0, 0 loses 22"},
      {{.son = 3}, "0 casts 99 at 6, 0 hits 6 for 0, 0 heals 0 by 9"},
      // The same policy keeps the targets: a new pick, 2437 % 2, would fall on seat 7.
      {{.goal = RandomEnemy, .son = 4}, "0 casts 99 at 6, 0 hits 6 for 0, 0 puts 16 on 6"},
      {{.effect = begins(HS_FAINT), .odds = 0, .son = 3}, "0 casts 99 at 6"},
  };
  for (const auto& c : kCases) {
    start({{0, harmless()}, {6, harmless()}, {7, harmless()}});
    EXPECT_EQ(cast(0, c.skill), c.expected);
  }
}

TEST_F(Battle, DrawsThePlansOfAllSeatsFromTheProcessGenerator) {
  defineSkills({{.id = 2}, {.id = 3}});
  Record record = servant();
  record.AutoSkillID = 2;
  record.HandSkillID = 3;
  for (const long seed : {1, 2, 3, 4}) {
    srand48(seed);
    // Seats are planned in the order 0, 6, 1, 7: a left seat takes one draw for its whole plan and
    // a right seat thirty, even when empty.
    for (int draw = 0; draw < 1 + 30; ++draw) lrand48();  // the empty seats 0 and 6
    std::string left = lrand48() % 2 == 1 ? "112112" : "211211";
    while (left.size() < 30) left += "12";
    std::string right;
    for (int turn = 0; turn < 30; ++turn) {
      // Every third turn, from the first, may be any of the three skills; the turns between choose
      // between the plain attack and the automatic skill.
      right += turn % 3 == 0 ? "123"[lrand48() % 3] : "21"[lrand48() % 2];
    }

    srand48(seed);
    start({{1, record}, {7, record}});
    for (const auto& [seat, plan] : {std::pair{1, left}, {7, right}}) {
      std::string casts;
      for (int turn = 0; turn < 31; ++turn) {
        casts += std::to_string(hero(seat).getAtkCastSkill(BattleHero::kByPlan).skill.ID);
      }
      // Reading begins at the plan's second entry: 29 entries are left, and the two turns past the
      // end fall back to the normal attack.
      EXPECT_EQ(casts, plan.substr(1) + "11") << "seat " << seat;
    }
  }
}

TEST_F(Battle, OpensWithCaptainsBoostsAndCorpsSkills) {
  defineSkills({{.id = 2, .effect = CaptainLife, .amount = 200},
                {.id = 3, .effect = CaptainLife, .amount = 300},
                {.id = 4, .effect = begins(HS_ADD_AP), .goal = Self, .passive = true},
                {.id = 5, .effect = begins(HS_ADD_MP), .goal = Self, .passive = true}});
  // Men have job 1 and get this skill; for job 2 the lookup gives -1, so the woman on seat 4 casts
  // nothing. The ogre shares the men's model but gets no corps skill either.
  corpsSkillByJob[1] = 5;
  std::map<int, Record> field{{0, servant()}, {4, servant()}, {6, servant()}, {7, servant()}};
  field[0].IsCaptain = field[4].IsCaptain = 1;
  field[0].CaptainSkill = 2;
  field[4].CaptainSkill = 3;
  field[4].IdType = kWoman;
  field[7].IdType = kOgre;
  field[7].attributeSkill[2] = 4;
  start(field);

  EXPECT_EQ(log.take(),
            "7 casts 4 at 7, 7 puts 24 on 7, "
            "0 casts 5 at 0, 0 puts 25 on 0, 6 casts 5 at 6, 6 puts 25 on 6");
  // Two captains do not add up: 1000 becomes 1300, not 1500.
  EXPECT_EQ(hero(0).getCurHp(), 1300);
  EXPECT_EQ(hero(6).getMaxLife(), 1000);
}

TEST_F(Battle, ChargesAngerForHandSkills) {
  defineSkills({{.id = 2, .cost = 60}});
  std::map<int, Record> field{{0, harmless()}, {1, harmless()}, {6, harmless()}};
  field[0].HandSkillID = 2;
  field[1].HandSkillID = -1;
  start(field);
  EXPECT_FALSE(logic.getIsCanPlayHandSkill(0));
  EXPECT_FALSE(logic.processGesture(0));

  for (int round = 0; round < 4; ++round) playRound();
  EXPECT_EQ(logic.getAngerNum(), 100U);
  // A fighter with hand skill -1 can't play it even at 100 anger.
  EXPECT_FALSE(logic.getIsCanPlayHandSkill(1));
  EXPECT_FALSE(logic.processGesture(1));
  EXPECT_TRUE(logic.getIsCanPlayHandSkill(0));
  EXPECT_TRUE(logic.processGesture(0));
  EXPECT_EQ(log.take(), "0 hand-casts 2 at 6, 0 hits 6 for 0");
  EXPECT_EQ(logic.getAngerNum(), 40U);
}

TEST_F(Battle, LetsAHandHealReachSouls) {
  defineSkills({{.id = 2, .effect = HealByMagic, .amount = 10, .goal = AllAllies}});
  Record healer = servant();
  healer.HandSkillID = 2;
  start({{0, servant(0)}, {1, healer}, {6, servant()}});
  // The record came in with no life, so the maximum is set by hand. The soul then returns at full
  // life, 500, and the heal of 10 adds nothing.
  hero(0).setMaxLife(500);
  cast(6, {});
  give(0, HS_SOUL);
  logic.processGesture(1);
  EXPECT_EQ(log.take(), "1 hand-casts 2 at 1+0, 1 heals 1 by 10, 0 loses 18, 1 heals 0 by 10");
  EXPECT_EQ(hero(0).getCurHp(), 500);
}

TEST_F(Battle, SendsInTheLastSubstituteOnlyAfterAnAction) {
  start({{1, servant()}, {6, servant(10)}, {8, harmless()}}, {{4, servant(44)}, {6, harmless(66)}});
  // A kill by hand skill leaves the seat empty until the next action. Then both seats are filled,
  // lowest first, from the end of the bench: the 66 goes to 6 and the 44 to 8.
  logic.processGesture(1);
  EXPECT_EQ(log.take(), "1 hand-casts 1 at 6, 1 hits 6 for 1000, 6 dies");
  EXPECT_EQ(step(), "1 casts 1 at 8, 1 hits 8 for 1000, 8 dies, 1006 enters, 1008 enters");
  EXPECT_EQ(hero(6).getCurHp(), 66);
  EXPECT_EQ(hero(8).getCurHp(), 44);
  EXPECT_TRUE(logic.getBackServantRight().empty());
}

TEST_F(Battle, FreesNoSeatWhenACopyOfAFighterDies) {
  start({{1, servant()}, {6, servant(10)}, {8, harmless()}}, {{4, servant(44)}, {6, harmless(66)}});
  // The copy dies on its own: had its death reached the rules, the step below would also announce
  // 1008.
  BattleHero copy = hero(8);
  copy.doAtkDamage(1, copy.getCurHp(), hero(1).getHandSkill());
  log.take();
  EXPECT_EQ(step(), "1 casts 1 at 6, 1 hits 6 for 1000, 6 dies, 1006 enters");
  EXPECT_FALSE(hero(8).isDead());
}

TEST_F(Battle, GivesEveryTieToTheLeft) {
  start({{0, servant(0)}, {6, servant(0)}});
  playRound();
  EXPECT_TRUE(logic.isFinish() && logic.getFinishData().win);

  // When the rounds run out, life is compared with the bench included: 600 + 400 ties with 1000
  // and goes to the left, 600 + 401 beats it.
  for (const int benchLife : {400, 401}) {
    start({{0, harmless(1000)}, {6, harmless(600)}}, {{7, harmless(benchLife)}});
    int rounds = 0;
    for (; !logic.isFinish(); ++rounds) playRound();
    EXPECT_EQ(rounds, 31);
    EXPECT_EQ(logic.getFinishData().win, benchLife == 400);
  }
}

TEST_F(Battle, SetsUpAStoryFightAndPadsShortTeams) {
  // The column's first digit is the monster group and the second the place: 22 fills the right's
  // second seat, and 20 its tenth place, the last of the bench.
  CheckpointTable::instance()->assign(
      {{.ID = 1, .CHAPTER = 3, .POINT = 4, .FORMATION22 = kOgre, .FORMATION20 = kOgre}});
  reindex();
  const std::vector team(7, servant());

  const BattleState state = BattleState::makePVEState(team, 3, 4, 2);
  std::vector<int> types;
  for (const Record& record : state.field) types.push_back(record.IdType);
  for (const Record& record : state.bench) types.push_back(record.IdType);
  EXPECT_EQ(types, (std::vector{1, 1,  1,  1,  1,  1,  -1, kOgre, -1, -1, -1, -1,  //
                                1, -1, -1, -1, -1, -1, -1, kOgre}));

  logic.reset(nullptr, state);
  const BattleFinishData ids = logic.getFinishData();
  EXPECT_EQ((std::vector{ids.chapter, ids.checkpoint, ids.monsterGroup}), (std::vector{3, 4, 2}));
  // Group 9 has no monsters, which leaves the seat empty.
  EXPECT_EQ(BattleState::makePVEState(team, 3, 4, 9).field[7].IdType, -1);
}

}  // namespace
