/*
 * Checks the rules for heroes, monsters and equipment against small tables that the fixture fills
 * anew for each test. The tables are shared through instance(), so a test changes a rule's input
 * by assigning other rows before it calls ServantUtil. Expected values are worked out by hand from
 * those rows. Random results depend on the seed and on the order of the draws, and some sums
 * depend on single precision.
 */
#include "cscommon/servant/ServantUtil.h"

#include <gmock/gmock.h>

#include <set>

#include "cscommon/lookups/MonsterGroupTableUtil.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ServantTables.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using Servant = PBPlayerServantCoreWraper;
using Piece = PBEquipmentDataWraper;

constexpr int kHero = 900001;

class ServantRules : public TablesTest {
 protected:
  ServantRules() {
    // clang-format off
    HeroTable::instance()->assign({{
        .ID = kHero, .MODEL = 1, .ATTACK = 11, .SKILL = -1, .CAPTAIN1 = 12, .INSLOT1 = 2,
        .INSLOT2 = 4, .HP2 = 1001, .LVHP1 = 150, .LVHP2 = 100,
        .HandSkill = 13, .AutoSkill = 14, .PassiveSkill = 15,
        .AP1 = 60, .MP1 = 50, .PD1 = 40, .MD1 = 30, .Crit1 = 20, .Dodge1 = 10,
        .LVAP1 = 22, .LVAP2 = 10, .LVMP1 = 9, .LVMP2 = 5, .LVPD1 = 7, .LVPD2 = 7,
        .LVMD1 = 5, .LVMD2 = 0, .LVCrit1 = 3, .LVCrit2 = 0, .LVDodge1 = 1, .LVDodge2 = 0}});
    // One piece in three grades, the last without a stage. It has life and AP, and lacks MP.
    EquiptrainTable::instance()->assign({
        {.Number = 10, .Vocation = 3, .EQUIPMENTID = 1, .ForgeLv = 0, .ExtraLv = 5,
         .HPAdd = 10, .APAdd = 3, .MPAdd = 9, .HPGrow = 500, .APGrow = 0},
        {.Number = 11, .Vocation = 3, .EQUIPMENTID = 1, .ForgeLv = 1, .ExtraLv = 10,
         .HPAdd = 20, .APAdd = 3, .MPAdd = 9, .HPGrow = 0, .APGrow = 250},
        {.Number = 12, .Vocation = 3, .EQUIPMENTID = 1, .ForgeLv = 2, .ExtraLv = 15,
         .HPAdd = 30, .APAdd = 3},
        {.Number = 20, .Vocation = 4, .EQUIPMENTID = 2}});
    // clang-format on
    EquipmentTable::instance()->assign({{.Number = 10, .HP = 100, .AP = 0}});
    HeroLevelTable::instance()->assign(
        {{.Number = 0, .ClassColor = 1000}, {.Number = 1, .ClassColor = 1500}});
    ModelTable::instance()->assign({{.ID = 1, .TONE = 2, .JOB = 3}});
    reindex();
  }
};

TEST_F(ServantRules, ExperienceGoesByRarityUpToThePlayersCap) {
  MasterTable::instance()->assign({{1}, {3}});
  HeroExpTable::instance()->assign({{.LEVEL = 1, .B = 10}, {.LEVEL = 2, .B = 25}, {.LEVEL = 3}});

  EXPECT_EQ(ServantUtil::getLevelUpExp(kHero, 2), 25);
  // Level 3 is the last in MasterTable, so nothing leads beyond it; 9999 is also the answer for a
  // level or hero that is not found.
  EXPECT_EQ(ServantUtil::getLevelUpExp(kHero, 3), 9999);
  EXPECT_EQ(ServantUtil::getLevelUpExp(kHero, 0), 9999);
  EXPECT_EQ(ServantUtil::getLevelUpExp(5, 1), 9999);
  EXPECT_EQ(ServantUtil::getSupplyExp(kHero, 1), 0);
  // The sum of the steps below level 3: 10 + 25. A level past the cap gives 0.
  EXPECT_EQ(ServantUtil::getSupplyExp(kHero, 3), 35);
  EXPECT_EQ(ServantUtil::getSupplyExp(kHero, 4), 0);

  // The rarity comes from the model, so without its row no experience column can be chosen.
  ModelTable::instance()->assign({});
  EXPECT_EQ(ServantUtil::getLevelUpExp(kHero, 2), 9999);
}

// Rolls 0 to 99 pick a tone, and the tone picks a band between the bounds 10 and 22. The lower
// bound itself is not drawn, as the lowest band starts at 11.
TEST_F(ServantRules, EachToneHasItsRollsAndItsBand) {
  const int cases[][4] = {
      {0, 39, 11, 13}, {40, 69, 14, 16}, {70, 89, 17, 18}, {90, 94, 19, 20}, {95, 99, 21, 22}};
  srand48(1);
  for (int tone = 0; const auto& [firstRoll, lastRoll, lowest, highest] : cases) {
    EXPECT_EQ(ServantUtil::randomTone(firstRoll), tone);
    EXPECT_EQ(ServantUtil::randomTone(lastRoll), tone);
    std::set<int> drawn;
    // The seed above is fixed, so these 50 draws are the same on each run and must reach both ends
    // of the band.
    for (int i = 0; i < 50; ++i) drawn.insert(ServantUtil::calculateGrowTone(tone, 10, 22));
    EXPECT_EQ(*drawn.begin(), lowest);
    EXPECT_EQ(*drawn.rbegin(), highest);
    ++tone;
  }
}

// Each draw moves the generator on, so swapping two of them changes the later results. The AP roll
// 76 gives tone 2, whose band between 10 and 22 starts at 17, and the draw 1 makes APadd 18. PD
// has the bounds 7 and 7 and takes no draw.
TEST_F(ServantRules, ANewHeroTakesItsDrawsInTheServersOrder) {
  // Worked out from the generator's values for this id and time, each modulo its range: AP 76 and
  // 1, MP 1, PD none (equal bounds), MD 73 and 0, crit 2, dodge 0, life 99 and 1, slot 1, stone
  // 130.
  // clang-format off
  const Servant expected{
      .Stone = 2, .GetTime = 77, .IdType = kHero, .Life = 1101, .Atk = 485, .CaptainSkill = 12,
      .SkillId = {11, 0, 0, 0, -1, -1},
      .AP = 60, .MP = 50, .PD = 40, .MD = 30, .Crit = 20, .Dodge = 10,
      .Equipment = {Piece{.IdType = 10, .HP = 100, .Level = 1}},
      .HandSkillID = 13, .AutoSkillID = 14, .PassiveSkillID = 15,
      .APadd = 18, .MPadd = 6, .PDadd = 7, .MDadd = 3, .Critadd = 2, .Dodgeadd = 0, .Lifeadd = 142,
      .initalTone = 0, .GrowApTone = 2, .GrowMpTone = 1, .GrowPDTone = 0, .GrowMDTone = 2,
      .GrowCirtTone = 2, .GrowDodgeTone = 0, .GrowLifeTone = 4};
  // clang-format on
  EXPECT_EQ(ServantUtil::getInitServant(kHero, 77), expected);
}

// The team has ten places, and a member's place follows its FORMATION number. Id 8 is in neither
// table, so its place holds a default Servant, like those not given.
TEST_F(ServantRules, AMonsterGroupTakesHeroesBeforeMonstersAndLeavesGaps) {
  MonsterTable::instance()->assign(
      {{7, "Wolf", 1, 21, 0, 22, -1, 90, 80, 3, 1, 2, 3, 4, 5, 6}, {.ID = kHero, .HP = 1}});
  const std::vector<Servant> team = MonsterGroupTableUtil::getMonsterServants(
      {.FORMATION1 = 7, .FORMATION2 = 8, .FORMATION10 = kHero});

  ASSERT_EQ(team.size(), 10u);
  // clang-format off
  EXPECT_EQ(team[0], (Servant{
      .Stone = 3, .IdType = 7, .Life = 80, .Atk = 90, .SkillId = {21, 0, -1, -1, -1, -1},
      .AP = 1, .MP = 2, .PD = 3, .MD = 4, .Crit = 5, .Dodge = 6, .HandSkillID = 22}));
  // clang-format on
  EXPECT_EQ(team[1], Servant());
  EXPECT_EQ(team[2], Servant());
  // The id is in both tables; the monster row would have given a life of 1.
  EXPECT_EQ(team[9].Life, 1101);
}

// Each grade adds its own levels at its own rates. Row 11 at level 8 takes 40 * 1.5 from grade 0
// and three levels from grade 1, 60 * 1.5, on top of 100. Row 12 at level 12 gains nothing
// weighted from its last two levels, yet the plain sum still counts them: 100 + 40 + 100 + 60 =
// 300.
TEST_F(ServantRules, EquipmentAddsUpItsForgeGrades) {
  const struct {
    int row, level, life, ap, plainLife;
  } cases[] = {
      {10, 0, 0, 0, 0},       {10, 1, 100, 0, 100},
      {10, 9, 160, 12, 140},   // capped at level 5: 100 + 40 * 1.5
      {11, 4, 145, 9, 130},    // below the grade's own levels
      {11, 8, 250, 28, 200},   // 160 + 60 * 1.5, and 12 + 9 * 1.25 * 1.5 truncated
      {12, 12, 310, 40, 300},  // a grade without a stage adds nothing
      {20, 3, 0, 0, 0},       {99, 3, 0, 0, 0},
  };
  for (const auto& [row, level, life, ap, plainLife] : cases) {
    SCOPED_TRACE(testing::Message() << "row " << row << " level " << level);
    Piece piece;
    EquipmentData sums;
    ServantUtil::getEquipmentData(row, level, piece, &sums);
    // MP stays at its default despite MPAdd, because the base row has no MP. An AP of 0 in that
    // row is enough to let AP grow.
    EXPECT_EQ(piece, (Piece{.HP = life, .AP = ap}));
    EXPECT_EQ(sums.HP, plainLife);
  }

  // Given a stage, the function counts all levels at the row's own rates and ignores earlier
  // grades: 100 + 2 * 20 * 1.5 = 160, and 2 * 3 * 1.25 * 1.5 = 11.25 becomes 11.
  EXPECT_EQ(ServantUtil::getEquipmentData(11, 3, 1),
            (Piece{.IdType = 11, .HP = 160, .AP = 11, .Level = 3}));
  EXPECT_EQ(ServantUtil::getEquipmentData(10, 3, 2).HP, 100) << "a missing stage takes nothing";
  EXPECT_EQ(ServantUtil::getDefaultEquipmentByID(10), (Piece{.IdType = 10, .HP = 100, .Level = 1}));
  EXPECT_EQ(ServantUtil::getDefaultEquipmentByID(11), Piece());
}

TEST_F(ServantRules, EquipmentGainsAreWeighedInSinglePrecision) {
  // One level adds 100 * 1.15, which falls just short of 115 in double and would be truncated to
  // 114.
  EquiptrainTable::instance()->assign(
      {{.Number = 10, .EQUIPMENTID = 1, .APAdd = 100, .APGrow = 150}});
  EXPECT_EQ(ServantUtil::getEquipmentData(10, 2, 0).AP, 115) << "114 in double";
}

TEST_F(ServantRules, TheFamilyBonusRaisesOneStatInSinglePrecision) {
  familyTable::instance()->assign({{.family_id = 1, .attr = 3, .dan_lv1 = 150, .dan_lv10 = 500},
                                   {.family_id = 2, .attr = 8, .dan_lv1 = 150}});
  // 100 * 1.15 is 115 in single precision, but 114 in double.
  const int cases[][3] = {{1, 1, 115},  {1, 10, 150}, {1, 0, 100},
                          {1, 11, 100}, {2, 1, 100},  {3, 1, 100}};
  for (const auto& [family, dan, mp] : cases) {
    EXPECT_EQ(ServantUtil::getFamilyServantPropertyByDanLevel({.MP = 100, .PD = 100}, family, dan),
              (Servant{.MP = mp, .PD = 100}))
        << family << " at " << dan;
  }
}

}  // namespace
