/*
 * Checks the arithmetic of servant growth on small tables whose results can be worked out by hand:
 * stat previews, experience books and the conditions for raising a grade. The fixture fills the
 * tables and the player first; a test then places servants with own() and passes the player and a
 * pack index to the rule. That player is shared state, so a test sets its level, family or items
 * before the call that depends on them.
 */
#include "Classes/screens/servant/AdvanceRules.h"
#include "Classes/screens/servant/BookFeeding.h"
#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/PlayerTables.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using Servant = PBPlayerServantCoreWraper;

constexpr int kHero = 7;
constexpr int kHerb = 50;
const ServantStat& kLife = kServantStats[0];

/// A servant with 1000 life from its table and 30 from equipment, 7 a level, a class factor of 1.5
/// and 5 of potential. Its level bars are 100, 104, 116, 136, 164 and so on.
class Development : public TablesTest {
 protected:
  Development() {
    HeroTable::instance()->assign({{.ID = kHero, .ClassHP = 500, .HP2 = 1000, .AP1 = 1000}});
    // The rows end at levels 10, 15, 20 and 60. The factors are in thousandths: 7 a level x 1.5 x
    // 1.25 gives the 13.125 that grade 1 adds per level.
    HeroLevelTable::instance()->assign(
        {grade(0, 10, 1000), grade(1, 15, 1250), grade(2, 20, 1500), grade(10, 60, 2000)});
    ItemTable::instance()->assign({{.ID = kExperienceBooks[0], .EFFCETVAL = 60},
                                   {.ID = kExperienceBooks[1], .EFFCETVAL = 200},
                                   {.ID = kExperienceBooks[2], .EFFCETVAL = 250}});
    m_player->PlayerLevel = 40;
    for (size_t book = 0; book < 3; ++book) m_player->ItemPack[book] = {kExperienceBooks[book], 9};
  }

  static HeroLevelElement grade(int tone, int lastLevel, int factor) {
    return {.Number = tone,
            .ExpBase = 100,
            .ExpUp = 4,
            .Level = lastLevel,
            .Item1ID = kHerb,
            .Item1Count = 2,
            .ClassColor = factor};
  }

  // Overwrites the whole pack entry, so experience set after an earlier call doesn't carry over.
  // Further fields are set through the returned reference. APadd of 0 keeps AP at the table's 1000
  // at any level.
  Servant& own(int packIndex, int level, int tone = 0, int firstTone = 0) {
    Servant& servant = m_player->ServantPack[packIndex];
    servant = {.Level = level,
               .IdType = kHero,
               .Tone = tone,
               .APadd = 0,
               .Lifeadd = 7,
               .initalTone = firstTone,
               .PotentialLife = 5};
    servant.Equipment[0].HP = 20;
    servant.Equipment[5].HP = 10;
    return servant;
  }

  const std::unique_ptr<SyncedValues> m_player = std::make_unique<SyncedValues>();
};

// A level counts at the factor of the grade that covers it. Level 12 of grade 1 previews level 13:
// three levels of 13.125 bring 1030 to 1069, nine of 10.5 add 94.5 and potential adds 5, cut to
// 1168. The next-grade column holds no potential: level 10 gives 1030 + 94.5 = 1124.
TEST_F(Development, PreviewsWeighEachLevelByItsGrade) {
  const struct {
    int level, tone, firstTone, nextLevel, nextGrade;
  } cases[] = {
      {4, 0, 0, 1077, 1045},     // 1030 + 4 x 10.5 + 5; 1030 - 6 x 13.125 = 951, + 94.5
      {9, 0, 0, 1129, 1110},     // 1030 + 94.5 + 5; 1030 - 13.125 = 1016, + 94.5
      {10, 0, 0, 1129, 1124},    // no further than the grade's limit
      {12, 1, 0, 1168, 1102},    // 1069 + 94.5 + 5; 1056, - 3 x 15.75 = 1008, + 94.5
      {15, 1, 1, 1218, 1213},    // obtained at this grade: 1030 + 14 x 13.125
      {61, 10, 10, 2274, 2290},  // 59 x 21, held at the limit; 60 x 21, which is not
  };
  const StatPreview preview(*m_player, 1);
  for (const auto& c : cases) {
    const Servant& servant = own(1, c.level, c.tone, c.firstTone);
    EXPECT_EQ(preview.atNextLevel(servant).Life, c.nextLevel) << "level " << c.level;
    EXPECT_EQ(preview.atNextGrade(servant).Life, c.nextGrade) << "level " << c.level;
    EXPECT_EQ(preview.atNextLevel(servant).AP, 1000) << "without growth";
  }
  // Cut off after each grade: 1095.625, 1142.25, 1236.5. Cut off once, it would be 1237.
  EXPECT_EQ(preview.atNextLevel(own(1, 17, 2)).Life, 1236 + 5);
}

// The bonus goes with pack index 0: the same servant previewed as index 1 keeps its AP of 1000.
// The 50 lands on AP alone, so Life stays at the plain preview's 1077.
TEST_F(Development, OnlyTheFamilysServantHasItsBonusAndOnlyOnItsStat) {
  familyTable::instance()->assign({{.family_id = 3, .attr = 2, .dan_lv1 = 50}});
  m_player->Family = 3;
  m_player->DanLevel = 1;
  const Servant& servant = own(0, 4);
  EXPECT_EQ(StatPreview(*m_player, 0).atNextLevel(servant).AP, 1050);
  EXPECT_EQ(StatPreview(*m_player, 0).atNextGrade(servant).AP, 1050);
  EXPECT_EQ(StatPreview(*m_player, 0).atNextLevel(servant).Life, 1077);
  EXPECT_EQ(StatPreview(*m_player, 1).atNextLevel(servant).AP, 1000);
}

// A gain of 10 is written as the servant's own 7 a level and the 3 on top of it. The rate is the
// part above 1: 1.5 x 1.25 = 1.875 reads as 87.5%.
TEST_F(Development, IncreasesAndRatesAreWrittenOut) {
  const Servant now{.Life = 1067, .Lifeadd = 7};
  EXPECT_EQ(StatPreview::increaseText(kLife, now, {.Life = 1077}), "+(7+3)");
  EXPECT_EQ(StatPreview::increaseText(kLife, now, now), "+0");
  EXPECT_EQ(StatPreview::growthRateText(kLife, kHero, 0), "50%");
  EXPECT_EQ(StatPreview::growthRateText(kLife, kHero, 1), "87.5%");
}

// The first 250 pays the bars of 100 and 104 and leaves 46 at level 3. The second makes 296, pays
// 116 and 136 and reaches the player's level 5, where the bar reads its full 164 and not the 44
// left over. The refused third book isn't used up, so 7 of 9 remain.
TEST_F(Development, ABookCanGainSeveralLevelsAndStopsAtTheCapWithAFullBar) {
  own(1, 1);
  m_player->PlayerLevel = 5;
  BookFeeding feeding(*m_player, 1);
  feeding.spend(Book::Large);
  EXPECT_EQ(feeding.servant().Level, 3);
  EXPECT_EQ(feeding.servant().CurLevelExp, 46);
  EXPECT_EQ(feeding.servant().Life, 1056);

  feeding.spend(Book::Large);
  EXPECT_EQ(feeding.servant().Level, 5);
  EXPECT_EQ(feeding.servant().CurLevelExp, 164);
  EXPECT_EQ(feeding.refusal(), "ying_ling_deng_ji_bu_neng_chao_guo_wan_jia_deng_ji");
  feeding.spend(Book::Large);
  EXPECT_EQ(feeding.booksLeft(Book::Large), 7);
}

// Grade 0 ends at level 10, well below the player's 40, and that limit decides here. With 330
// held, 450 more fills the 780 exactly and is still allowed; one point more is not.
TEST_F(Development, AHoldLooksAMiddleBookAhead) {
  // The last two bars take 356 + 424; a large and a middle book give 450.
  own(1, 9).CurLevelExp = 330;
  EXPECT_FALSE(BookFeeding(*m_player, 1).wouldOverfeed(Book::Large));
  own(1, 9).CurLevelExp = 331;
  EXPECT_TRUE(BookFeeding(*m_player, 1).wouldOverfeed(Book::Large));
}

TEST_F(Development, AStreamFillsABarInASecondOncePastTheFirstLevels) {
  own(1, 15, 2);  // a bar of 884
  // Three large books give 750 of the 884, so it takes four, a quarter of a second each.
  EXPECT_FLOAT_EQ(BookFeeding(*m_player, 1).paceAfterLevelUp(Book::Large), 0.25f);
  EXPECT_FLOAT_EQ(BookFeeding(*m_player, 1).paceOfNewHold(), 0.2f);
  own(1, 14, 2);
  EXPECT_FLOAT_EQ(BookFeeding(*m_player, 1).paceAfterLevelUp(Book::Large), 0.5f);
  ItemTable::instance()->assign({});
  EXPECT_FLOAT_EQ(BookFeeding(*m_player, 1).paceOfNewHold(), 0.5f) << "a book that gives nothing";
}

// Rows that fail several checks show their order: the second also lacks level, herbs and a twin
// but reports the grade cap, and the third reports the level before the materials. In the last row
// the twin at index 2 is still grade 0, so it doesn't count for a servant of grade 1.
TEST_F(Development, AnAdvanceIsRefusedForTheFirstReason) {
  const struct {
    int level, tone, herbs, twinIndex;
    std::optional<std::string_view> refusal;
  } cases[] = {
      {10, 0, 2, 2, std::nullopt},
      {1, 3, 0, -1, "dang_qian_yi_da_dao_shang_xian"},  // the table has four rows
      {9, 0, 0, -1, "jin_jie_ying_ling_deng_ji_bu_zu"},
      {10, 0, 1, 2, "suo_xu_cai_liao_bu_zu"},
      {10, 0, 2, -1, "suo_xu_cai_liao_bu_zu"},
      {15, 1, 2, 2, "suo_xu_cai_liao_bu_zu"},
  };
  own(2, 1);
  for (const auto& c : cases) {
    own(1, c.level, c.tone);
    m_player->ItemPack[3] = {kHerb, c.herbs};
    EXPECT_EQ(refusalToAdvance(*m_player, 1, c.twinIndex), c.refusal) << &c - cases;
  }
}

TEST_F(Development, TwinsAreOthersOfTheTypeAndGradeOutsideTheLineUp) {
  std::vector<servantInfo> entries(5);
  for (int index = 0; index < 5; ++index) {
    // A comparison that holds adds 1, which gives entry 1 another type and entry 2 another grade.
    entries[index].servant.reset({.IdType = kHero + (index == 1), .Tone = index == 2}, index);
  }
  entries[3].inBattle = true;
  const auto twins = twinsOf(entries[0].servant, entries);
  ASSERT_EQ(twins.size(), 1);
  EXPECT_EQ(twins[0].servant.getPackIndex(), 4);
}

}  // namespace
