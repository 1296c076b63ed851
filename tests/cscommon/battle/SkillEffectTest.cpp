/*
 * Works out by hand what single skills and states do and compares it with the battle's event text.
 * The skill tests place fighters with start, prepare them with give, which leaves no event, and
 * cast through outcome, which cuts off the announcement. The random stream begins again with each
 * start, so a result depends on the draws made since then. Other tests run states down at round
 * ends, follow a fallen fighter's return, and compare the stone division with single-precision
 * arithmetic.
 */
#include <climits>

#include "cscommon/battle/BufProcess.h"
#include "tests/cscommon/battle/BattleFixture.h"

using enum SkillEffect;
using enum TargetPolicy;

namespace {

constexpr int kLife = 100000;
constexpr int kArmour = 7;
constexpr int kThorns = 8;
// The first two draws go to dodge and critical; the third, 21238, rolls 238 per mille. A roll has
// to be below the odds, so 238 just fails.
constexpr int kRareArmour = 9;
constexpr int kSoul = 18;

class SkillEffects : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    defineSkills({
        {.id = kArmour, .effect = ReduceDamage, .amount = 30, .passive = true},
        {.id = kThorns, .effect = ReflectDamage, .amount = 25, .passive = true},
        {.id = kRareArmour, .effect = ReduceDamage, .amount = 30, .odds = 238, .passive = true},
        {.id = kSoul, .effect = Soul, .passive = true},
    });
  }

  /// The events of seat 0's cast, without its announcement.
  std::string outcome(const TestSkill& skill) {
    const std::string events = cast(0, skill);
    // No comma means that the announcement came alone or that nothing was logged, and both count
    // as no effect.
    const size_t comma = events.find(", ");
    return comma == std::string::npos ? "" : events.substr(comma + 2);
  }
};

struct StateOn {
  int seat;
  int state;
  int amount = 0;
  // Passed on as the rounds, which some states read as a kind: for HS_AVOID_DEFENSE 1 pierces the
  // physical defence and 2 the other one, and HS_CRIT works at -2.
  int count = 1;
};

using Stats = std::vector<std::pair<int PBPlayerServantCoreWraper::*, int>>;
using R = PBPlayerServantCoreWraper;

// Seat 0 casts, with 1000 AP and MP unless it is said otherwise; seats 6 and 9 stand against it.
// The rolls are 38 (dodge), 19 (critical), then 38, 37 for a second target.
TEST_F(SkillEffects, GiveTheHandWorkedResults) {
  // A damage amount is per mille on top of the attack, and defence divides: 1000 x 1.5 x 1500 /
  // (1500 + 500) = 1125. Mixed attacks cut the physical part to a whole number before averaging:
  // (937 + 833.3) / 2 gives 885.
  const struct {
    const char* name;
    TestSkill skill;
    // Crit and dodge count 400 points to the per cent. A dodge succeeds on a roll equal to it,
    // 15300 giving 38 against 38, while a critical needs a roll below it: 8100, giving 20, beats
    // 19, and 7900, giving 19, doesn't.
    Stats caster;
    // Both enemies share these stats. Their thorns answer once, after the last hit, with a quarter
    // of the sum: 25 % of 800 + 800 is 400.
    Stats enemies;
    std::vector<StateOn> states;
    // Wrapping is part of the result. Infinite damage becomes INT_MAX, times 100 it wraps to -100,
    // and a hundredth of that is -1. Twice 1 << 30 wraps to INT_MIN, and times 100 that gives 0.
    const char* expected;
  } kCases[] = {
      // clang-format off
      {"1000 x 1.5 x 1500/2000", {.amount = 500}, {}, {{&R::PD, 500}}, {}, "0 hits 6 for 1125"},
      {"magic meets MD",
       {.type = AttackType::Magic}, {{&R::MP, 600}}, {{&R::PD, 500}, {&R::MD, 1500}}, {},
       "0 hits 6 for 300"},
      {"(937.5 cut to 937, + 833.3) / 2",
       {.type = AttackType::Mixed}, {}, {{&R::PD, 100}, {&R::MD, 300}}, {}, "0 hits 6 for 885"},
      {"single precision: in double 100 x 1.15 is 114", {.amount = 150}, {{&R::AP, 100}}, {}, {},
       "0 hits 6 for 115"},
      {"several targets take 0.8", {.goal = AllEnemies}, {}, {}, {},
       "0 hits 6 for 800, 0 hits 9 for 800"},
      {"no attack type", {.type = AttackType{0}}, {}, {}, {}, "0 hits 6 for 0"},
      {"infinite damage saturates, then wraps in the stones' x 100", {}, {}, {{&R::PD, -1500}}, {},
       "0 hits 6 for -1"},
      {"a doubling wraps", {}, {{&R::AP, 1 << 30}, {&R::Crit, 40000}}, {}, {},
       "crit on 6, 0 hits 6 for 0"},

      {"dodge 38 meets the roll", {}, {}, {{&R::Dodge, 15300}}, {{6, HS_ABS_DEFENSE}}, "6 dodges"},
      {"dodge 37 does not", {}, {}, {{&R::Dodge, 15100}}, {}, "0 hits 6 for 1000"},
      {"crit 20 beats the roll", {}, {{&R::Crit, 8100}}, {}, {}, "crit on 6, 0 hits 6 for 2000"},
      {"crit 19 does not", {}, {{&R::Crit, 7900}}, {}, {}, "0 hits 6 for 1000"},

      {"a stronger stone", {}, {{&R::Stone, 1}}, {{&R::Stone, 2}}, {},
       "stone 1 prevails, 0 hits 6 for 1250"},
      {"a weaker stone", {}, {{&R::Stone, 1}}, {{&R::Stone, 3}}, {}, "0 hits 6 for 750"},
      {"no such stone", {}, {{&R::Stone, 1}}, {{&R::Stone, 4}}, {}, "0 hits 6 for 1000"},

      {"armour", {}, {}, {{&R::PassiveSkillID, kArmour}}, {}, "0 hits 6 for 700"},
      {"armour misses the third roll, 238", {}, {}, {{&R::PassiveSkillID, kRareArmour}}, {},
       "0 hits 6 for 1000"},
      {"thorns answer once", {.goal = AllEnemies}, {}, {{&R::PassiveSkillID, kThorns}}, {},
       "0 hits 6 for 800, 0 hits 9 for 800, 0 hits 0 for 400"},
      {"two strikes", {.effect = DamageTwice}, {}, {{&R::PassiveSkillID, kThorns}}, {{0, HS_DBATK}},
       "0 hits 6 for 1000, 0 hits 6 for 1000, 0 hits 0 for 500"},

      {"(1000 + 100) x 1.1 x 1.5",
       {}, {}, {}, {{6, HS_HURT_FLAT, 100}, {6, HS_HURT_PERCENT, 10}, {6, HS_HURT_PERCENT_2, 50}},
       "0 hits 6 for 1815"},
      {"a shield", {}, {}, {}, {{6, HS_ABS_DEFENSE}}, "6 loses 1, 0 hits 6 for 0"},
      {"piercing lasts to the last target",
       {.goal = AllEnemies}, {}, {{&R::PD, 1500}}, {{0, HS_AVOID_DEFENSE, 1}},
       "0 hits 6 for 800, 0 loses 19, 0 hits 9 for 800"},
      {"piercing the other defence", {}, {}, {{&R::PD, 1500}}, {{0, HS_AVOID_DEFENSE, 2}},
       "0 loses 19, 0 hits 6 for 500"},
      {"only the first woman",
       {.goal = AllEnemies}, {}, {{&R::IdType, kWoman}}, {{0, HS_HURT_WOMAN, 50}},
       "0 loses 20, 0 hits 6 for 1200, 0 hits 9 for 800"},
      {"wasted on a man", {}, {}, {}, {{0, HS_HURT_WOMAN, 50}}, "0 loses 20, 0 hits 6 for 1000"},
      {"HS_CRIT at -2", {}, {{&R::Crit, 40000}}, {}, {{0, HS_CRIT, 50, -2}},
       "0 loses 21, 0 hits 6 for 1500"},
      {"HS_CRIT at any other count", {}, {}, {}, {{0, HS_CRIT, 50}}, "0 hits 6 for 1000"},
      {"HS_DBATK", {}, {}, {{&R::Life, 3000}}, {{0, HS_DBATK}},
       "0 hits 6 for 1000, 0 hits 6 for twice 1000, 6 dies, 0 loses 22"},
      {"AP raised by half, PD doubled",
       {}, {}, {{&R::PD, 750}}, {{0, HS_ADD_AP, 50}, {6, HS_ADD_PD, 100}}, "0 hits 6 for 750"},

      {"2 % of life x 1.25 x 0.7", {.effect = DamageByMaxLife, .amount = 2},
       {{&R::Stone, 1}}, {{&R::Stone, 2}, {&R::PassiveSkillID, kArmour}, {&R::Dodge, 40000}}, {},
       "0 hits 6 for 1750"},
      {"50 x 8.14", {.effect = DamageByLevel, .amount = 50},
       {{&R::Level, 10}}, {{&R::PassiveSkillID, kArmour}}, {{6, HS_ABS_DEFENSE}},
       "0 hits 6 for 407"},
      {"heal by magic",
       {.effect = HealByMagic, .amount = 333, .goal = Self}, {{&R::MP, 500}}, {}, {},
       "0 heals 0 by 166"},
      {"a heal whose product wraps",
       {.effect = HealByMagic, .amount = 65536, .goal = Self}, {{&R::MP, 65537}}, {}, {},
       "0 heals 0 by 65"},
      {"heal by life", {.effect = HealByMaxLife, .amount = 3}, {}, {}, {}, "0 heals 6 by 3000"},
      {"a fixed heal", {.effect = HealFixed, .amount = 77}, {}, {}, {}, "0 heals 6 by 77"},
      {"a state rolls 38 and 719",
       {.effect = begins(HS_SILENCE), .goal = AllEnemies, .odds = 719}, {}, {}, {},
       "0 puts 16 on 6"},
      {"a passive's kind, cast", {.effect = ReflectDamage, .amount = 50}, {}, {}, {}, ""},
      {"a skill without a row", {.id = -1}, {}, {}, {}, ""},
      // clang-format on
  };
  for (const auto& c : kCases) {
    Record caster = servant(kLife);
    Record enemy = servant(kLife);
    for (const auto& [field, value] : c.caster) caster.*field = value;
    for (const auto& [field, value] : c.enemies) enemy.*field = value;
    // A new start for each case returns the stream to 38, so no case depends on the draws of those
    // before it.
    start({{0, caster}, {6, enemy}, {9, enemy}});
    for (const StateOn& s : c.states)
      give(s.seat, s.state, {.amount = s.amount, .rounds = s.count});
    EXPECT_EQ(outcome(c.skill), c.expected) << c.name;
  }
}

TEST_F(SkillEffects, CapTheChancesAt45) {
  Record lucky = servant(kLife);
  // 40000 points would be 100 %, but the cap leaves 45. A dodged blow spends a single draw, so
  // four casts use four rolls; then 55 is above the cap, and so is 97 for the critical.
  lucky.Dodge = lucky.Crit = 40000;
  start({{0, lucky}, {6, lucky}});
  for (int roll = 0; roll < 4; ++roll) EXPECT_EQ(outcome({}), "6 dodges");  // 38, 19, 38, 37
  EXPECT_EQ(outcome({}), "0 hits 6 for 1000");                              // 55, 97
}

TEST_F(SkillEffects, TickAndRunDownAtTheEndOfARound) {
  // A state with count n acts at n round ends and goes at the next: the flat 30 is regained once,
  // and 55 per mille of the full 2000, 110, bleeds twice.
  start({{0, servant(2000)}, {6, servant()}});
  give(0, HS_ADD_BLOOD, {.amount = 30, .flat = true});
  give(0, HS_SUB_BLOOD_LAST, {.amount = 55, .rounds = 2});
  give(0, HS_TAUNT, {.rounds = 0});
  for (const char* expected :
       {"0 regains 30, 0 bleeds 110", "0 loses 6, 0 bleeds 110", "0 loses 11", ""}) {
    logic.nextRound();
    EXPECT_EQ(log.take(), expected);
  }
  // 2000 - 2 x 110: the 30 came first, at full life, and added nothing.
  EXPECT_EQ(hero(0).getCurHp(), 1780);
  EXPECT_TRUE(logic.getServantBuffState(0)[HS_TAUNT]);
}

TEST_F(SkillEffects, EndEachStateInItsOwnWay) {
  // R: at the end of a round; T: with the turn that it costs; -: by being used.
  constexpr std::string_view kEnds = "--RRRRRRRRRRTTTTR-R----RRRRRRR";
  std::string ends;
  for (int state = 0; state < kHeroStateCount; ++state) {
    start({{0, servant()}, {6, servant()}});
    // A count of 0 has already run out, so one round end removes the states that go by rounds.
    give(0, state, {.rounds = 0});
    // Asked before the round end, so that it tells whether the state itself stuns; such a state
    // outlasts the round end and goes when consumeFaintAction spends the turn.
    const bool stunned = !hero(0).isCandoAction();
    hero(0).doStateAction();
    const bool endedByRound = !hero(0).getState(state)->isSet();
    if (stunned) hero(0).consumeFaintAction();
    ends += endedByRound ? 'R' : !hero(0).getState(state)->isSet() ? 'T' : '-';
    // Losing a state has to be logged, and keeping it must stay silent.
    EXPECT_EQ(log.take().empty(), ends.back() == '-') << "state " << state;
  }
  EXPECT_EQ(ends, kEnds);
}

TEST_F(SkillEffects, RaiseAStatOnceWhileItsStateIsOn) {
  Record record = servant(10);
  record.AP = 20;
  record.MP = 30;
  record.PD = 40;
  record.MD = 50;
  record.Crit = 60;
  record.Dodge = 70;
  start({{0, record}});
  for (int i = 0; i < 7; ++i) {
    // BattleStat counts in the same order as the states from HS_ADD_LIFE on, and the record above
    // holds 10 to 70 in that order, so one index serves for stat, state and base.
    const BattleStat stat{i};
    const int base = 10 * (i + 1);
    TestSkill raise{.effect = begins(HS_ADD_LIFE + i), .amount = 50, .goal = Self};
    EXPECT_EQ(outcome(raise), fmt::format("0 puts {} on 0", HS_ADD_LIFE + i));
    // The first raise is still on, so the second is refused and the stat stays at one and a half
    // times its base.
    EXPECT_EQ(outcome(raise), "");
    EXPECT_EQ(hero(0).getEffective(stat), base * 3 / 2);
    hero(0).doStateEnd(HS_ADD_LIFE + i);
    log.take();

    raise.flat = true;
    raise.rounds = 30;
    EXPECT_EQ(outcome(raise), "") << "a raise for the whole battle is silent";
    EXPECT_EQ(hero(0).getEffective(stat), base + 50);
  }
  // 10 + 50: nothing remains of the first raise, which had added 5.
  EXPECT_EQ(hero(0).getCurHp(), 60);
}

TEST_F(SkillEffects, ReviveASoulWhoseStatesHaveLostTheirSkills) {
  Record undying = servant();
  undying.PassiveSkillID = kSoul;
  undying.HandSkillID = -1;
  start({{0, servant()}, {6, undying}}, {{4, servant()}});
  give(6, HS_HURT_FLAT, {.amount = 500, .rounds = 5});

  EXPECT_EQ(outcome({}), "0 hits 6 for 1500, 6 puts 18 on 6, 6 dies");
  // The bench has a substitute, but the soul holds the seat: the next events show no entrance.
  logic.processBakHeros();
  EXPECT_EQ(cast(6, {.effect = HealFixed, .amount = 5, .goal = Self}),
            "6 casts 99 at 6, 6 loses 18, 6 heals 6 by 5");
  EXPECT_EQ(hero(6).getCurHp(), 1000);
  EXPECT_EQ(hero(6).getStateLastRound(HS_HURT_FLAT), 5);
  // Half of 1000 and no more: the flat 500 isn't added, although its state still has 5 rounds
  // left.
  EXPECT_EQ(outcome({.amount = -500}), "0 hits 6 for 500");

  give(0, HS_DBATK);
  // The last blow left 500 life, so the two strikes of 250 use it up exactly.
  EXPECT_EQ(outcome({.amount = -750}),
            "0 hits 6 for 250, 0 hits 6 for twice 250, 6 dies, 0 loses 22")
      << "a double strike leaves no soul";
}

// Whole numbers stand in for the division in single precision where a float holds the amount.
TEST(StoneColours, TakeAHundredthAsTheServerDoesAtEveryAmount) {
  const auto servers = [](int amount) { return saturated(static_cast<float>(amount) / 100.0F); };
  // Beyond 1 << 24 a float no longer holds every whole number, so the range crosses into amounts
  // that are rounded before the division.
  constexpr int kBeyondExact = (1 << 24) + 4096;
  for (int amount = -kBeyondExact; amount <= kBeyondExact; ++amount) {
    // Some 33.5 million amounts are tried; the first mismatch ends the test instead of reporting
    // each one.
    if (BufProcess::hundredthOf(amount) != servers(amount)) FAIL() << amount;
  }
  for (const int amount : {INT_MIN, INT_MIN + 1, -(1 << 30) - 77, (1 << 30) + 99, INT_MAX}) {
    EXPECT_EQ(BufProcess::hundredthOf(amount), servers(amount)) << amount;
  }
}

}  // namespace
