/*
 * Checks what raising a skill costs, which skill comes next and why a raise is refused, and then
 * the order of servants in the skill list. The fixture fills two small tables: skills by class and
 * level, and prices by level. priceOf() looks up the price for a skill's current level, and
 * refusal() weighs that price against the coins and items owned. The tables have gaps, such as no
 * price for level 2, which the tests use for the cases without an answer.
 */
#include <gmock/gmock.h>

#include "Classes/screens/servant/SkillUpgrade.h"
#include "Classes/screens/servant/UpSkillLayer.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using SkillUpgrade::Kind;

class SkillUpgrades : public TablesTest {
 protected:
  SkillUpgrades() {
    // Skills 11 and 12 share class and level so that the first and the last match can be told
    // apart. Level 7 is the top level in these tests.
    SkillTable::instance()->assign({{.ID = 10, .CLASS = 1, .LV = 1},
                                    {.ID = 11, .CLASS = 1, .LV = 2},
                                    {.ID = 12, .CLASS = 1, .LV = 2},
                                    {.ID = 20, .CLASS = 2, .LV = 3},
                                    {.ID = 27, .CLASS = 2, .LV = 7}});
    SkilllevelTable::instance()->assign({{.Number = 1,
                                          .Item1ID = 501,
                                          .Item2ID = 502,
                                          .Item1Count = 2,
                                          .Item2Count = 1,
                                          .Money = 1000},
                                         {.Number = 3,
                                          .Item1ID = 501,
                                          .Item2ID = 502,
                                          .Item1Count = 6,
                                          .Item2Count = 5,
                                          .Money = 9000},
                                         {.Number = 7,
                                          .Item1ID = 501,
                                          .Item2ID = 502,
                                          .Item1Count = 14,
                                          .Item2Count = 7,
                                          .Money = 49000}});
  }
  static const SkillElement& skill(int id) { return SkillTable::instance()->getSkillElement(id); }
};

// Skill 20 is at level 3, so row 3 applies: 5 of item 502 for a passive skill, 6 of item 501 for a
// hand skill, and 9000 coins for both. An unknown price comes with a flag, since a cost of 0 alone
// would look like a free raise. Level 7 has a row too, but the top level isn't priced from it.
TEST_F(SkillUpgrades, APassiveSkillPaysWithTheSecondItemOfItsLevelsRow) {
  const auto price = [](int id, Kind kind) {
    const SkillUpgrade::Price p = SkillUpgrade::priceOf(skill(id), kind);
    return std::tuple(p.itemId, p.count, p.coins, p.known);
  };
  EXPECT_EQ(price(20, Kind::Passive), std::tuple(502, 5, 9000, true));
  EXPECT_EQ(price(20, Kind::Hand), std::tuple(501, 6, 9000, true));
  EXPECT_EQ(price(10, Kind::Auto), std::tuple(501, 2, 1000, true));
  EXPECT_FALSE(std::get<3>(price(11, Kind::Hand))) << "no row for level 2";
  EXPECT_EQ(price(27, Kind::Hand), std::tuple(-1, 0, 0, false)) << "the top level rises no more";
  EXPECT_TRUE(SkillUpgrade::canRise(skill(20)));
  EXPECT_FALSE(SkillUpgrade::canRise(skill(27)));
}

// Two lookups treat duplicates differently: from skill 10 the next level is 12, the last match,
// while findSkill() returns 11, the first. Class 2 has no level 4, so skill 20 has no successor. A
// search without a match falls back to the table's first skill, 10.
TEST_F(SkillUpgrades, TheNextLevelIsTheLastRowOfTheClassAndTheFirstIsFoundFirst) {
  EXPECT_EQ(SkillUpgrade::nextSkill(skill(10)), 12);
  EXPECT_EQ(SkillUpgrade::nextSkill(skill(20)), -1);
  EXPECT_EQ(SkillUpgrade::findSkill(1, 2), 11);
  EXPECT_EQ(SkillUpgrade::findSkill(5, 5), 10);
}

// Owning exactly the price is enough; one coin or one item less is refused. Skill 11 comes with an
// empty, unknown price and is refused despite a million coins, so a missing row can't be used as a
// free raise. At the top level the cap is reported even though the price is unknown as well.
TEST_F(SkillUpgrades, TheTopLevelAndAShortPriceAreRefusedForTheirReasons) {
  const SkillUpgrade::Price price = SkillUpgrade::priceOf(skill(20), Kind::Passive);
  const struct {
    int skill;
    SkillUpgrade::Price price;
    int64_t coins;
    int owned;
    std::optional<std::string_view> reason;
  } cases[] = {
      {20, price, 9000, 5, std::nullopt},
      {20, price, 8999, 5, "jin_bi_huo_cai_liao_bu_zu"},
      {20, price, 9000, 4, "jin_bi_huo_cai_liao_bu_zu"},
      {11, {}, 1'000'000, 99, "jin_bi_huo_cai_liao_bu_zu"},
      {27, {}, 0, 0, "dang_qian_yi_da_dao_shang_xian"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(SkillUpgrade::refusal(skill(test.skill), test.price, test.coins, test.owned),
              test.reason)
        << test.skill << " " << test.coins << " " << test.owned;
  }
  EXPECT_EQ(SkillUpgrade::typeKey(3), "shen_sheng");
  EXPECT_EQ(SkillUpgrade::typeKey(4), "");
}

TEST(UpSkillList, TheLineUpComesFirstThenTheCaptainTheGradeAndTheLevelStrictly) {
  using Entry = UpSkillLayer::servantInfo;
  // The captain is below the member in grade and level, and the member is below the strong
  // servant, so neither would come first by strength.
  const Entry captain{0, 1, 1, true}, strong{5, 6, 30, false}, member{3, 2, 20, true};
  EXPECT_TRUE(UpSkillLayer::cmp(member, strong));
  EXPECT_TRUE(UpSkillLayer::cmp(captain, member));
  // An entry must not come before itself, since std::sort requires a strict order.
  EXPECT_FALSE(UpSkillLayer::cmp(captain, captain));
}

}  // namespace
