/*
 * Checks the rules for forging and strengthening a piece of equipment, along with the order of
 * servants in the equipment hub. The fixture fills the tables with a few small rows and gives one
 * player and one servant just enough to succeed. Each test then changes coins, counts, levels or
 * class and calls the rule on them. The refusal tests depend on the order of the checks, since
 * several things can be missing at once and only the first is reported.
 */
#include "Classes/screens/equipment/EquipmentRules.h"

#include <gmock/gmock.h>

#include "Classes/screens/equipment/EquipmentLayer.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/GeneralTables.h"
#include "cscommon/tables/ServantTables.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using namespace EquipmentRules;
using testing::ElementsAre;
using testing::Pair;

constexpr int kHero = 900001;
// The sword's item id, found through the hero's equipment row, is what slot 0 consumes as copies.
// The worn piece itself is known by its row number, 100 to 102.
constexpr int kSword = 1002001;
constexpr int kRivet = 1003001;
constexpr int kTimber = 1003002;
constexpr int kWhetstone = 1001001;

/// A sword of grades 0 to 2 (rows 100 to 102) that offers attack and dodge, and a ring at grade 10
/// (row 210), the top.
class Rules : public TablesTest {
 protected:
  Rules() {
    // Each row's ExtraLv is the highest level of its grade: 10, 15 and 20 for the sword, 60 for
    // the ring. An Add of -1 means the kind is not offered, while 0 still offers it.
    EquiptrainTable::instance()->assign({grade(100, 0, 10),
                                         grade(101, 1, 15),
                                         grade(102, 2, 20),
                                         {.Number = 210,
                                          .EQUIPMENTID = 2,
                                          .ForgeLv = 10,
                                          .ExtraLv = 60,
                                          .HPAdd = 9,
                                          .APAdd = -1,
                                          .MPAdd = -1,
                                          .PDAdd = -1,
                                          .MDAdd = -1,
                                          .CritAdd = -1,
                                          .DodgeAdd = -1}});
    EquipmentTable::instance()->assign({{.Number = 100,
                                         .HP = -1,
                                         .AP = 10,
                                         .MP = -1,
                                         .PD = -1,
                                         .MD = -1,
                                         .Crit = -1,
                                         .Dodge = 0}});
    // The servant's Tone picks a row here, and its Class limits the grade a piece can be forged
    // to.
    HeroLevelTable::instance()->assign({{.Number = 0, .Class = 0, .ClassColor = 1000},
                                        {.Number = 1, .Class = 1, .ClassColor = 1050},
                                        {.Number = 2, .Class = 2, .ClassColor = 1100}});
    // Only level 1 has a price, so a strengthening from another level finds no gold row.
    EquipgoldTable::instance()->assign({{.Level = 1, .Gold = 100, .PROBABILITY = 80}});
    EquipcontentTable::instance()->assign({{.SEVANTID = kHero, .EQUIPMENTID1 = kSword}});
    // The number of sword copies that one strengthening takes.
    OptionalTable::instance()->assign({{.NUMBER = Option::SpecialStrengthenMaterials, .VALUE = 2}});
    reindex();

    m_player->MoneyCoin = 1000;
    // Three rivets cover the 2 a forge needs, but not the 9 of the first entry that names them.
    m_player->ItemPack[0] = {.Id = kRivet, .Count = 3};
    m_player->ItemPack[1] = {.Id = kTimber, .Count = 1};
    m_player->ItemPack[2] = {.Id = kWhetstone, .Count = 1};
    m_player->ItemPack[3] = {.Id = kSword, .Count = 2};
    m_servant.IdType = kHero;
    m_servant.Tone = 5;
    m_servant.Equipment[0] = {.IdType = 100, .Level = 10};
  }

  // The rivet is listed twice on purpose, first with 9 and then with 2, and the fourth item is -1
  // although its count is 5. Materials built from this row must come out as 2 rivets and 1 timber.
  static EquiptrainElement grade(int number, int forgeLv, int extraLv) {
    return {.Number = number,
            .EQUIPMENTID = 1,
            .ForgeLv = forgeLv,
            .ExtraLv = extraLv,
            .HPAdd = -1,
            .APAdd = 6,
            .MPAdd = -1,
            .PDAdd = -1,
            .MDAdd = -1,
            .CritAdd = -1,
            .DodgeAdd = 0,
            .EnhancedItemID = kWhetstone,
            .EnhancedItemCount = 1,
            .APGrow = 20,
            .DodgeGrow = 250,
            .ForgeItem1 = kRivet,
            .ForgeItem2 = kTimber,
            .ForgeItem3 = kRivet,
            .ForgeItem4 = -1,
            .ForgeItemCount1 = 9,
            .ForgeItemCount2 = 1,
            .ForgeItemCount3 = 2,
            .ForgeItemCount4 = 5,
            .ForgeMoney = 500};
  }

  const std::unique_ptr<SyncedValues> m_player = std::make_unique<SyncedValues>();
  Servant m_servant;
};

TEST_F(Rules, OffersTheKindsOfTheRowAndShowsTheirGrowthToOneDecimal) {
  const Forge& sword = EquiptrainTable::instance()->getEquiptrainElement(101);
  const auto kinds = offeredKinds(sword);
  ASSERT_EQ(kinds.size(), 2U);
  // Kinds are numbered in the order of the Add fields, from HP as 1 to Dodge as 7, so attack is 2
  // and dodge is 7.
  EXPECT_EQ(kinds[0]->number, 2);
  EXPECT_EQ(kinds[1]->number, 7);
  EXPECT_DOUBLE_EQ(growthPercent(sword, *kinds[0]), 7.1);
  EXPECT_DOUBLE_EQ(growthPercent(EquiptrainTable::instance()->getEquiptrainElement(102), *kinds[1]),
                   37.5);
  // The second decimal is cut off, not rounded: -2.58 becomes -2.5, where rounding would give
  // -2.6.
  EXPECT_DOUBLE_EQ(switchTwoPoint(-2.58), -2.5);

  // An unknown row offers no kinds, so a caller gets an empty list to loop over.
  EXPECT_TRUE(offeredKinds(EquiptrainTable::instance()->getEquiptrainElement(999)).empty());
  const Forge& ring = EquiptrainTable::instance()->getEquiptrainElement(210);
  // Compares addresses: the top grade returns the very row it was given, by which a caller can
  // tell that there is no next one.
  EXPECT_EQ(&nextGrade(ring), &ring) << "no grade above the top";
  EXPECT_EQ(nextGrade(sword).Number, 102);
}

TEST_F(Rules, ARepeatedForgeItemKeepsItsLaterCountAndMinusOneIsNoItem) {
  EXPECT_THAT(forgeMaterials(EquiptrainTable::instance()->getEquiptrainElement(100)),
              ElementsAre(Pair(kRivet, 2), Pair(kTimber, 1)));
}

TEST_F(Rules, AForgeIsRefusedForTheFirstThingMissing) {
  // Coins are checked first, then materials, the piece's level, the top grade and last the
  // servant's class. The first row lacks coins, rivets and level together and is refused for the
  // coins. The grade after forging may not exceed the class: row 101 would become grade 2, which
  // Tone 1 refuses and Tone 2 allows.
  const struct {
    int coins, rivets, level, row, tone;
    const char* refusal;
  } cases[] = {
      {499, 0, 1, 100, 0, "jin_bi_bu_zu_wu_fa_duan_zao"},
      {500, 1, 1, 100, 0, "duan_zao_cai_liao_bu_zu"},
      {500, 2, 9, 100, 0, "duan_zao_deng_ji_bu_zu"},
      {500, 2, 60, 210, 0, "zhuang_bei_duan_zao_pin_jie_da_shang_xian"},
      {500, 2, 10, 100, 0, "zhuang_bei_pin_jie_bu_chao_guo_ying_ling"},
      {500, 2, 15, 101, 1, "zhuang_bei_pin_jie_bu_chao_guo_ying_ling"},
      {500, 2, 15, 101, 2, nullptr},
  };
  for (const auto& [coins, rivets, level, row, tone, refusal] : cases) {
    m_player->MoneyCoin = coins;
    m_player->ItemPack[0].Count = rivets;
    m_servant.Tone = tone;
    const Piece piece{.IdType = row, .Level = level};
    const auto refused = refusalToForge(*m_player, m_servant, piece);
    EXPECT_EQ(refused.value_or("none"), refusal ? refusal : "none") << coins << " " << level;
  }
}

TEST_F(Rules, AStrengtheningCostsTheLevelsGoldAndOneOfTwoMaterials) {
  m_servant.Equipment[0].Level = 1;
  // The piece's own material comes from its grade row and succeeds at the rate of the gold row,
  // 80. Copies of the slot's sword need 2 and succeed at 100.
  const Strengthening stone = strengthening(m_servant, 0, kPieceMaterial);
  EXPECT_EQ(std::tuple(stone.coins, stone.itemId, stone.needed, stone.rate),
            std::tuple(100, kWhetstone, 1, 80));
  const Strengthening copies = strengthening(m_servant, 0, kSlotCopies);
  EXPECT_EQ(std::tuple(copies.itemId, copies.needed, copies.rate), std::tuple(kSword, 2, 100));

  // A level without a row of its own costs nothing; the server decides.
  m_servant.Equipment[0].Level = 7;
  EXPECT_EQ(strengthening(m_servant, 0, kPieceMaterial).coins, 0);
}

TEST_F(Rules, AStrengtheningIsRefusedForTheFirstThingMissing) {
  // One sword is too few for the 2 copies, yet the same pack passes with the piece's material, as
  // it holds one whetstone. Level 10 is the top of row 100 and is refused only once coins and
  // copies suffice.
  const struct {
    int coins, swords, level, type;
    const char* refusal;
  } cases[] = {
      {99, 0, 1, kSlotCopies, "jin_bi_bu_zu_wu_fa_jin_hua"},
      {100, 1, 1, kSlotCopies, "qiang_hua_cai_liao_bu_zu"},
      {100, 1, 1, kPieceMaterial, nullptr},
      {100, 2, 10, kSlotCopies, "pin_zhi_zui_gao_ji_wu_fa_duan_zao"},
  };
  for (const auto& [coins, swords, level, type, refusal] : cases) {
    m_player->MoneyCoin = coins;
    m_player->ItemPack[3].Count = swords;
    m_servant.Equipment[0].Level = level;
    const auto refused = refusalToStrengthen(*m_player, m_servant, 0, type);
    EXPECT_EQ(refused.value_or("none"), refusal ? refusal : "none") << coins << " " << level;
    EXPECT_EQ(canStrengthen(m_servant.Equipment[0]), level < 10) << level;
  }

  // A piece that the table lacks stops at the level.
  m_servant.Equipment[0] = {.IdType = 999, .Level = 1};
  EXPECT_FALSE(canStrengthen(m_servant.Equipment[0]));
  EXPECT_EQ(refusalToStrengthen(*m_player, m_servant, 0, kPieceMaterial),
            "pin_zhi_zui_gao_ji_wu_fa_duan_zao");
}

TEST_F(Rules, TheNextLevelAtTheTopOfAGradeIsTheFirstOfTheNext) {
  const auto attack = [](const Piece& piece) { return piece.AP; };
  // Level 4 moves to 5 within row 100, but level 10 has used up that grade and continues as level
  // 11 of row 101. The ring at 60 has neither a level nor a grade left and keeps its stats.
  EXPECT_EQ(attack(nextLevelStats({.IdType = 100, .Level = 4})), attack(statsAt(100, 5)));
  EXPECT_EQ(attack(nextLevelStats({.IdType = 100, .Level = 10})), attack(statsAt(101, 11)));
  // Shows that the two grades differ, without which the line above could pass on equal stats.
  EXPECT_GT(attack(statsAt(101, 11)), attack(statsAt(100, 10)));
  EXPECT_EQ(attack(nextLevelStats({.IdType = 210, .Level = 60})), attack(statsAt(210, 60)));
}

TEST_F(Rules, TheHubsOrderIsStrict) {
  const auto servant = [](int packIndex, int tone, int level) {
    LogicServant made;
    made.reset({.Level = level, .IdType = kHero, .Tone = tone}, packIndex);
    return made;
  };
  const LogicServant captain = servant(0, 0, 1);
  // A sort needs a strict order, so a servant must not come before itself.
  EXPECT_FALSE(EquipmentLayer::cmp(captain, captain));
  // Pack index 0 comes first, even against a higher class and level. Among the others the higher
  // class wins, then the higher level, and a lower pack index does not break a tie.
  EXPECT_TRUE(EquipmentLayer::cmp(captain, servant(3, 2, 60)));
  EXPECT_TRUE(EquipmentLayer::cmp(servant(3, 2, 1), servant(4, 1, 60))) << "the class comes first";
  EXPECT_TRUE(EquipmentLayer::cmp(servant(3, 1, 9), servant(4, 1, 8)));
  EXPECT_FALSE(EquipmentLayer::cmp(servant(3, 1, 9), servant(4, 1, 9)));
}

}  // namespace
