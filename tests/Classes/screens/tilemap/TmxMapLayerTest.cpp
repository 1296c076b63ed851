/*
 * Opens small generated maps and checks which objects reach the grid, how teleports move the
 * avatar, and how random events fire and end. Each test writes a map file, registers it and
 * creates the layer, which gives back null when the map cannot be walked. Taps are aimed through
 * the layer's own conversion from cell to screen, so walking, arriving and triggering run as one
 * path. The random map tests add event rows and a line-up, since their effects land on the
 * player's servants rather than on the map.
 */
#include "Classes/screens/tilemap/TmxMapLayer.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "cscommon/tables/ServantTables.h"
#include "engine/armature/ArmatureStore.h"
#include "tests/Classes/player/PlayerTest.h"
#include "tests/engine/TestStage.h"

namespace {

constexpr int kMap = 1011;
constexpr int kRat = 500601;
constexpr int kLostGroup = 500699;
constexpr int kPortal = 800001;
constexpr int kPortalOffTheGrid = 800002;

/// Four columns and two rows; (1, 0) is a wall. Objects give their lower left corner, from the top.
std::string mapFile(std::string_view objects, std::string_view layer = "map1") {
  // Tile number 1 in the data is the tileset's only tile, whose property type 0 makes a cell a
  // wall. Its single use is the second value of the first row, hence (1, 0). The layer's name is a
  // parameter because a map without a layer named map1 must be refused.
  return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="4" height="2"
     tilewidth="107" tileheight="107">
 <tileset firstgid="1" name="wall" tilewidth="107" tileheight="107" tilecount="1" columns="1">
  <image source="wall.png" width="107" height="107"/>
  <tile id="0"><properties><property name="type" value="0"/></properties></tile>
 </tileset>
 <layer id="1" name="{}" width="4" height="2"><data encoding="csv">
0,1,0,0,
0,0,0,0
</data></layer>
 <objectgroup id="2" name="obj1">{}</objectgroup>
</map>)",
                     layer, objects);
}

std::string object(int id, int column, int row) {
  // The lower edge of row 0 lies one cell below the top, so y is 107 for row 0 and 214 for row 1.
  // Without the added 1 an object would belong to the row above.
  return fmt::format(R"(<object name="{}" x="{}" y="{}"/>)", id, 107 * column, 107 * (row + 1));
}

class TmxMapLayerTest : public PlayerTest, protected TestStage {
 protected:
  TmxMapLayerTest() {
    CharwalkTable::instance()->assign({{"a", "walk_sunhold", "char/walk_sunhold.ExportJson", 0}});
    CellMapTable::instance()->assign(
        {{.ID = kMap, .NAME = "map/test.tmx", .COORDINATE1 = 0, .COORDINATE2 = 0}});
    // A group whose MONSTER is -1 has a row but no model, so it is still placed on the grid.
    MonsterGroupTable::instance()->assign({{.ID = kRat, .MONSTER = -1}});
    // The first portal leads to (3, 1), the last column of the lower row. The second names column
    // 9, which a map of four columns does not have.
    TeleportTable::instance()->assign(
        {{.ID = kPortal, .MAP = kMap, .TARGET = kMap, .COORDINATE1 = 3, .COORDINATE2 = 1},
         {.ID = kPortalOffTheGrid,
          .MAP = kMap,
          .TARGET = kMap,
          .COORDINATE1 = 9,
          .COORDINATE2 = 1}});
    writeSquares();
  }

  void writeSquares() const { write("map/wall.png", ""); }

  TmxMapLayer* open(const std::string& file, int64_t killed = 0) {
    write("map/test.tmx", file);
    m_files["map/test.tmx"] = file;
    reindex();
    return TmxMapLayer::create(0, kMap, killed, -1, {}, {}, UseRuneType::TrialTower, {});
  }
};

TEST_F(TmxMapLayerTest, AMapThatCannotBeWalkedDoesNotOpen) {
  // Three separate reasons to refuse follow: a map id without a row, a file without the expected
  // layer, and a start in column 4 where the columns end at 3.
  EXPECT_EQ(TmxMapLayer::create(0, 4242, 0, -1, {}, {}, UseRuneType::TrialTower, {}), nullptr);
  EXPECT_EQ(open(mapFile(object(kRat, 2, 0), "ground")), nullptr);
  CellMapTable::instance()->assign({{.ID = kMap, .NAME = "map/test.tmx", .COORDINATE1 = 4}});
  EXPECT_EQ(open(mapFile(object(kRat, 2, 0))), nullptr);
}

TEST_F(TmxMapLayerTest, PlacesOnlyTheObjectsThatHaveACellAndARow) {
  // Each object tries one case: the second has a cell but no row in the group table, and the third
  // has a row but lies in column 7, outside the map.
  const TmxMapLayer* map = open(mapFile(object(kRat, 2, 0) + object(kLostGroup, 3, 0) +
                                        object(kRat, 7, 0) + object(kPortal, 0, 1)));
  ASSERT_NE(map, nullptr);
  const MapCellData& grid = map->grid();
  EXPECT_EQ(grid.getCell(2, 0).type, CellType::Monster);
  EXPECT_EQ(grid.getCell(3, 0).type, CellType::Nothing);
  EXPECT_EQ(grid.getCell(0, 1).type, CellType::Teleport);
  EXPECT_TRUE(grid.getCell(1, 0).blocked);
  EXPECT_FALSE(grid.getCell(2, 0).blocked);
}

TEST_F(TmxMapLayerTest, AMonsterWithoutAModelStandsAsThePlaceholderWithoutAFileToLoad) {
  ASSERT_NE(open(mapFile(object(kRat, 2, 0))), nullptr);
  EXPECT_THAT(engine::Content::reports(),
              testing::Not(testing::Contains(testing::HasSubstr("char/"))));
  // This is the path that an empty model name would produce, so finding it loaded would mean that
  // the missing model was looked up after all.
  EXPECT_FALSE(engine::ArmatureStore::isLoaded("char/.ExportJson"));
}

TEST_F(TmxMapLayerTest, ABeatenMonsterIsNotPlaced) {
  const TmxMapLayer* map = open(mapFile(object(kRat, 2, 0)), /*killed=*/1);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->grid().getCell(2, 0).type, CellType::Nothing);
}

TEST_F(TmxMapLayerTest, ATeleportLeadsWithinTheMapOnlyWhenNoMonsterIsLeftAndToACellOfIt) {
  // No monster is placed here, which is what lets both portals work within the map.
  TmxMapLayer* map = add(open(mapFile(object(kPortal, 0, 1) + object(kPortalOffTheGrid, 2, 1))));
  ASSERT_NE(map, nullptr);
  // The avatar starts on (0, 0) and steps onto the teleport below.
  const auto avatarCell = [map] { return map->screenPosToMapIndex(map->getPlayerLocation()); };
  tap(map->mapIndexToScreenPos({0, 1}));
  run(1);
  EXPECT_EQ(avatarCell(), (CellIndex{3, 1}));
  // One whose target lies off the grid does nothing.
  tap(map->mapIndexToScreenPos({2, 1}));
  run(1);
  // The avatar walked back from (3, 1) to this portal's own cell and stayed there.
  EXPECT_EQ(avatarCell(), (CellIndex{2, 1}));
}

constexpr int kOddEvent = 1230001;
constexpr int kShrine = 1230002;
constexpr int kStoneSkin = 7051;

class RandomMapTest : public TmxMapLayerTest {
 protected:
  RandomMapTest() {
    // A CHANCE of 100 is needed for both events, since the test counts on finding them. Event 11
    // stands for a kind that the layer does not know; event 7 lays the skill given in ID on the
    // servants.
    MapeventTable::instance()->assign(
        {{.NUMID = 1, .CHECKPOINTID = kMap, .OBJECTID = kOddEvent, .CHANCE = 100, .EVENT = 11},
         {.NUMID = 2,
          .CHECKPOINTID = kMap,
          .OBJECTID = kShrine,
          .CHANCE = 100,
          .TEXT1 = "A shrine.",
          .TEXT2 = "Armour hardens.",
          .EVENT = 7,
          .ID = kStoneSkin}});
    player().ServantPack[0] = {.IdType = 900001};
    PBBattleArrayWraper lineUp;
    // Every place in the line-up is cleared to -1 first, then the first place gets pack slot 0.
    // That makes the servant in slot 0 the captain whose buff the tests read.
    lineUp.BattleChar.fill(-1);
    lineUp.BattleChar[0] = 0;
    player().setBattleArrayGroup(0, lineUp);
    player().BattleArrayActive = 0;
  }

  TmxMapLayer* openRandom(const std::string& file) {
    write("map/test.tmx", file);
    m_files["map/test.tmx"] = file;
    reindex();
    return TmxMapLayer::create(0, kMap, 0, -1, {}, {}, UseRuneType::RandomTower, {});
  }

  static int buffOfCaptain() { return player().getServantPack(0).attributeSkill[0]; }
};

TEST_F(RandomMapTest, AnEventOfNoKnownKindLeavesLaterEventsAliveAndLeavingTakesTheBuffsOff) {
  TmxMapLayer* map = add(openRandom(mapFile(object(kOddEvent, 0, 1) + object(kShrine, 2, 1))));
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->isRandomMap());
  // The unknown event is walked onto first on purpose: if it left the layer waiting for an end
  // that never comes, the tap on the shrine would do nothing.
  tap(map->mapIndexToScreenPos({0, 1}));
  run(1);
  tap(map->mapIndexToScreenPos({2, 1}));
  run(1);
  EXPECT_EQ(map->grid().getCell(2, 1).type, CellType::Nothing) << "the shrine fired";
  run(2);
  EXPECT_EQ(buffOfCaptain(), kStoneSkin);
  // The buff is written to the player's servant, which outlives the map, so it has to be taken off
  // when the layer leaves the stage.
  map->removeFromParent();
  EXPECT_EQ(buffOfCaptain(), -1);
}

TEST_F(RandomMapTest, DrawsWithinOneSecondRepeat) {
  long now = 1000;
  // The clock captures now by reference, so changing the variable later moves the time that the
  // layer sees.
  TmxMapLayer::setRandomClock([&now] { return now; });
  const int first = TmxMapLayer::getRandomNumber(0, 1000);
  EXPECT_EQ(TmxMapLayer::getRandomNumber(0, 1000), first);
  // Within the same second the underlying draw is the same, and the low end is added to it: a draw
  // of 400 would give 400 from 0 and 405 from 5.
  EXPECT_EQ(TmxMapLayer::getRandomNumber(5, 1000), first + 5);
  now = 1001;
  EXPECT_NE(TmxMapLayer::getRandomNumber(0, 1000), first);
  // The clock is held statically and refers to a local variable, so it must be reset before the
  // test returns.
  TmxMapLayer::setRandomClock({});
}

}  // namespace
