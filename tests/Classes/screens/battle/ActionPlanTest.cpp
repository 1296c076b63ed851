/*
 * Checks the arithmetic that plans a battle action before anything is drawn: when hits land, when
 * movements start, where the caster stands, and where and when effects appear. Skills are built by
 * hand and seats get made-up places, so each expected number can be worked out from the test
 * alone. The table fixture serves just the last two tests, which cover the bonus label and the
 * layout of state icons.
 */
#include <gmock/gmock.h>

#include "Classes/screens/battle/BattleMarks.h"
#include "Classes/screens/battle/EffectProcess.h"
#include "cscommon/tables/GeneralTables.h"
#include "tests/cscommon/tables/TablesTest.h"

using engine::Vec2;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

namespace {

/// Seat n stands at (1000 n, 10 n), so that a point tells whose it is.
SeatPlaces homes() {
  SeatPlaces places;
  for (size_t seat = 0; seat < places.size(); ++seat) {
    // Seat 11 is at (11000, 110), so an expected (10900, 110) reads as 100 to the left of seat 11.
    places[seat] = Vec2{1000, 10} * static_cast<float>(seat);
  }
  return places;
}

/// Its segments last 600, 400, 200, 100 and 50 ms.
SkillInfo combo(int segments) {
  // Table times are in milliseconds while the functions under test answer in seconds. The last
  // three fields matter to a volley: 3 projectiles, the first after 250 ms and the others 100 ms
  // apart.
  SkillInfo skill;
  skill.animation = {.ATKNUM = segments,
                     .ATTACK1 = "a",
                     .ATTACKTIME1 = 600,
                     .BEATENTIME1 = 300,
                     .ATTACK2 = "b",
                     .ATTACKTIME2 = 400,
                     .BEATENTIME2 = 100,
                     .ATTACK3 = "c",
                     .ATTACKTIME3 = 200,
                     .BEATENTIME3 = 50,
                     .ATTACK4 = "d",
                     .ATTACKTIME4 = 100,
                     .BEATENTIME4 = 20,
                     .ATTACK5 = "e",
                     .ATTACKTIME5 = 50,
                     .BEATENTIME5 = 10,
                     .EFFDELAYTIME = 250,
                     .ATKEFFECTNUM = 3,
                     .EFFECTTIME = 100};
  return skill;
}

TEST(ActionPlan, HitsLandWithinTheirSegmentsOrWithTheirProjectiles) {
  SkillInfo volley = combo(1);
  volley.buff.SPECIALTYPE = static_cast<int>(EffectKind::ArchedShot);
  // A hit lands at its segment's start plus its BEATENTIME: the second at 600 + 100 ms = 0.7 s,
  // the third at 1000 + 50 ms = 1.05 s. A count of 9 still gives five hits, as there are five
  // segments. The volley ignores the segments and gives 250, 350 and 450 ms.
  const std::pair<SkillInfo, HitTimes> cases[] = {{SkillInfo{}, {}},
                                                  {combo(0), {}},
                                                  {combo(2), {0.3f, 0.7f}},
                                                  {combo(9), {0.3f, 0.7f, 1.05f, 1.22f, 1.31f}},
                                                  {volley, {0.25f, 0.35f, 0.45f}}};
  for (const auto& [skill, hits] : cases)
    EXPECT_THAT(getHitTime(skill), Pointwise(FloatEq(), hits));
}

TEST(ActionPlan, MovementsFollowEachOtherUpToTheFifth) {
  using Movement = AttackMovements::Movement;
  const SkillInfo two = combo(2);
  EXPECT_THAT(attackMovements(two.animation).movements,
              ElementsAre(Movement{"a", 0}, Movement{"b", 0.6f}));
  EXPECT_FLOAT_EQ(attackMovements(two.animation).end, 1);
  // Five segments end at their sum, 1350 ms. A count of six ends at 1.3 s, the sum without the
  // fifth's 50 ms.
  EXPECT_FLOAT_EQ(attackMovements(combo(5).animation).end, 1.35f);
  EXPECT_FLOAT_EQ(attackMovements(combo(6).animation).end, 1.3f);
}

TEST(ActionPlan, TheCasterStandsBeforeItsTargetsOrBeforeItsOwnSide) {
  struct Case {
    const char* what;
    int caster;
    std::vector<int> targets;
    int distance, goal;
    Vec2 expected;
  };
  // Seats 0 to 5 are the left side and 6 to 11 the right. A blow ends 100 short of the target on
  // the caster's side. For a row the middle seat counts, so targets 6 and 8 give seat 7 and x =
  // 6900. A shot (distance 1) stays before the caster's own front row: seat 5 goes to 2000 + 100.
  const Case cases[] = {
      {"one on the right", 0, {11}, 0, 1, {10900, 110}},
      {"one on the left", 6, {3}, 0, 1, {3100, 30}},
      {"a lane", 0, {11, 8}, 0, 11, {7900, 80}},
      {"both rows", 6, {5, 0}, 0, 5, {1100, 10}},
      {"the front row", 0, {6, 8}, 0, 7, {6900, 70}},
      {"the back row", 0, {11, 9}, 0, 9, {9900, 100}},
      {"a shot from the left", 5, {6}, 1, 1, {2100, 20}},
      {"a shot from the right", 9, {2}, 1, 1, {5900, 60}},
      {"a shot at all", 9, {0, 1}, 1, 5, {6900, 70}},
  };
  for (const Case& test : cases) {
    SkillInfo skill;
    skill.skill.DISTANCE = test.distance;
    skill.skill.GOAL = test.goal;
    EXPECT_EQ(getPosTar(homes(), test.caster, test.targets, skill), test.expected) << test.what;
  }
}

TEST(ActionPlan, EffectsArePlacedAndTimedByTheirRows) {
  SkillInfo skill;
  skill.skill.DISTANCE = 1;
  skill.buff = {.ATTACKX = 5,
                .ATTACKY = 7,
                .ATTACKTIME = 200,
                .SPECIALTYPE = 2,
                .BLOWX = 30,
                .BLOWY = 60,
                .BLOWTIME = 400};
  const auto effectsOn = [&](std::vector<int> targets) {
    return attackEffects(homes(), 0, targets, {100, 200}, skill, 1);
  };

  const EffectProcess atCaster = effectsOn({6}).at(0);
  // The action starts at 1 s, the last argument, and ATTACKTIME adds 200 ms.
  EXPECT_FLOAT_EQ(atCaster.delay, 1.2f);
  EXPECT_EQ(atCaster.seat, 0);

  skill.buff.SOLOORNOT = 1;
  ASSERT_EQ(effectsOn({6, 7}).size(), 1u);
  const EffectProcess overSide = effectsOn({6, 7})[0];
  EXPECT_FLOAT_EQ(overSide.delay, 1.1f);
  // Seats 6 to 11 average (8500, 85), and ATTACKX and ATTACKY add (5, 7). The middle of the side
  // counts, not that of the two targets.
  EXPECT_EQ(overSide.start, (Vec2{8505, 92}));
  EXPECT_EQ(overSide.seat, std::nullopt);
  EXPECT_FALSE(overSide.mirrored);
  EXPECT_TRUE(effectsOn({2})[0].mirrored);

  skill.buff.SPECIALTYPE = 5;
  // Projectiles come one for each target, so the second flies to seat 7.
  const EffectProcess shot = effectsOn({6, 7}).at(1);
  EXPECT_EQ(shot.start, (Vec2{100, 270}));
  EXPECT_EQ(shot.end, (Vec2{7000, 120}));
  EXPECT_EQ(shot.arc, (Vec2{512, 420}));

  EXPECT_EQ(showDefEffect(1, skill, 0).start, (Vec2{30, 60}));
  // BLOWX is negated for a seat on the right, so that the offset mirrors with the figure.
  EXPECT_EQ(showDefEffect(7, skill, 0).start, (Vec2{-30, 60}));
}

using BattleMarks = TablesTest;

TEST_F(BattleMarks, OnlyAPercentageIsShownAsOne) {
  UITextTable::instance()->assign({{.ID = "wu_gong", .SCRIPT = "Attack"}});
  BattleStats stats;
  // The same stat holds a flat and a percentage bonus, so a label that takes the wrong one shows
  // at once.
  stats[BattleStat::AP] = {.flatAdd = 200, .percentAdd = -15};
  EXPECT_EQ(bonusText(stats, statShownBy(24, {}), true), "Attack+200");
  EXPECT_EQ(bonusText(stats, statShownBy(2, {.Y = 2}), false), "Attack-15%");
  EXPECT_EQ(bonusText(stats, statShownBy(2, {.Y = 8}), false), "0%");
}

TEST_F(BattleMarks, IconsStandInCentredRowsOfSix) {
  const engine::Size icon{19, 20};
  // Icons 19 wide stand 20 apart around x = 0. Of eight, six fill the first row from -50 to 50,
  // and the other two are centred anew at -10 and 10, 25 further on.
  EXPECT_EQ(buffIconPlace(0, 1, icon), (Vec2{0, 0}));
  EXPECT_EQ(buffIconPlace(0, 2, icon), (Vec2{-10, 0}));
  EXPECT_EQ(buffIconPlace(5, 8, icon), (Vec2{50, 0}));
  EXPECT_EQ(buffIconPlace(7, 8, icon), (Vec2{10, 25}));
}

}  // namespace
