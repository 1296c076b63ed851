#include <gmock/gmock.h>

#include "cscommon/tables/ServantTables.h"
#include "tests/cscommon/tables/TablesTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Seeded with the fixture's time, the generator gives ...62 and then ...68. The slots 1 to 5 thus
// draw their tones with 82, 2, 22, 42 and 62.
class CorpsShop : public TablesTest {
 protected:
  CorpsShop() {
    CorpsTable::instance()->assign({{.LEGIONID = 1, .LV = 2}, {.LEGIONID = 11, .LV = 1}});
    ModelTable::instance()->assign(
        {{.ID = 0, .TONE = 0}, {.ID = 2, .TONE = 2}, {.ID = 4, .TONE = 4}, {.ID = 5, .TONE = 5}});
    std::vector<HeroElement> heroes = {{20, 2}, {40, 4}, {50, 5}, {60, 6}};
    for (int id = 100; id < 110; ++id) heroes.push_back({id, 0});
    HeroTable::instance()->assign(heroes);

    // Level 0 has weights that add up to 100, level 1 none. Only the first row's prices count.
    std::vector<CorpsShopElement> rows;
    for (int id = 0; id < 50; ++id) {
      rows.push_back(id % 10 == 0 ? CorpsShopElement{id, 0, 0, 40, id + 1, 30, 2, 20, 3, 8, 4, 2, 5}
                                  : CorpsShopElement{id});
    }
    CorpsShopTable::instance()->assign(rows);
  }
};

TEST_F(CorpsShop, ToneBoundsAreInclusive) {
  const std::pair<std::array<int, 5>, int> cases[] = {{{0, 0, 0, 0, 62}, 4},
                                                      {{0, 0, 0, 1, 61}, 3},
                                                      {{12, 20, 20, 5, 5}, 0},
                                                      {{11, 20, 20, 5, 5}, -1}};
  for (const auto& [weights, tone] : cases) {
    EXPECT_EQ(CorpsTableUtil::rotateTone({weights}, 0, 5), tone);
  }
}

TEST_F(CorpsShop, OffersAServantForEachSlotWhoseToneHasAny) {
  const CorpsTableUtil corps;
  CorpsTableUtil::Shop shop = corps.generateRandomShopServant(0);
  EXPECT_THAT(
      shop, ElementsAre(FieldsAre(100, 1), FieldsAre(40, 5), FieldsAre(20, 3), FieldsAre(108, 1)));
  EXPECT_THAT(corps.generateRandomShopServant(-1), IsEmpty());
  EXPECT_THAT(corps.generateRandomShopServant(2), IsEmpty());

  corps.generateOneShopServant(shop, 1, 0);
  corps.generateOneShopServant(shop, 2, 1);  // no tone: the lowest pool, unshifted
  corps.generateOneShopServant(shop, 4, 0);  // no such place
  corps.rotateOneServant(shop, 1, 3);        // an empty pool
  EXPECT_THAT(shop, ElementsAre(FieldsAre(100, 1), FieldsAre(100, 1), FieldsAre(108, 1),
                                FieldsAre(108, 1)));
}

TEST_F(CorpsShop, IsEmptyWithoutItsTable) {
  CorpsShopTable::instance()->assign({});
  EXPECT_THAT(CorpsTableUtil().generateRandomShopServant(0), IsEmpty());
}

}  // namespace
