/*
 * Builds the map index from small TMX texts and table rows held in memory, then asks it for
 * monsters, random events and tower levels. The fixture fills the files and the map table, and a
 * test may change either before it creates the CellMapTableUtil that scans them. Lookups that find
 * nothing give -1, 0 or an invalid or default entry.
 */
#include <gmock/gmock.h>

#include "tests/cscommon/tables/TablesTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// A tile is 107 wide and high, and y marks the lower edge of an object: x 214 and y 749 give
// column 2 and row 749 / 107 - 1 = 6.
constexpr const char* kMap = R"(<map tilewidth="107" tileheight="107">
  <objectgroup name="obj1" width="12">
    <object name="500030" x="214" y="749"/>
    <object name="1200002" x="321" y="107"/>
    <object name="500005" y="642.9"/>
    <object name="800001" x="107" y="107"/>
    <object name="1200001" x="0" y="107"/>
    <object name="500123" x="160" y="300"/>
    <object name="door" x="0" y="0"/>
  </objectgroup>
</map>)";

class MapIndex : public TablesTest {
 protected:
  MapIndex() {
    m_files = {{"a.tmx", kMap}, {"b.tmx", kMap}};
    // Types 1 and 3 go to separate lookups. Rows 3 and 4 have a chapter of 0 and a point of -1,
    // which give no place in a tower.
    CellMapTable::instance()->assign({
        {.ID = 1, .TYPE = 1, .CHAPTER = 2, .POINT = 2, .NAME = "a.tmx"},
        {.ID = 2, .TYPE = 3, .CHAPTER = 1, .POINT = 1, .NAME = "b.tmx"},
        {.ID = 3, .TYPE = 1, .CHAPTER = 0, .POINT = 1, .NAME = "a.tmx"},
        {.ID = 4, .TYPE = 3, .CHAPTER = 1, .POINT = -1, .NAME = "a.tmx"},
        {.ID = 5, .TYPE = 2, .CHAPTER = 1, .POINT = 1, .NAME = "a.tmx"},
    });
  }
};

TEST_F(MapIndex, NumbersMonstersByCellAndEventsByTheFile) {
  MonsterGroupTable::instance()->assign({{.ID = 500123, .NAME = "Wolves"}});
  const CellMapTableUtil maps;

  ASSERT_EQ(maps.getMapMonsterSize(1), 3);
  EXPECT_THAT(maps.getMapMonsterCellIndex(1, 0), FieldsAre(0, 5, 5, 500005));
  // The cell number is 1 * 12 + 2 = 14. Monsters are sorted by it, so this one precedes 500030,
  // which is first in the file but has 2 * 12 + 6 = 30.
  EXPECT_THAT(maps.getMapMonsterCellIndex(1, 1), FieldsAre(1, 2, 14, 500123));
  EXPECT_EQ(maps.getCellMonsterIndex(1, 2, 6), 2);
  EXPECT_EQ(maps.getMapMonsterInfo(1, 1).NAME, "Wolves");
  EXPECT_EQ(maps.getCellRandomEventIndex(1, 3, 0), 0);
  // Event 1200001 stands in an earlier column than 1200002 but follows it in the file, and so has
  // index 1.
  EXPECT_EQ(maps.getMapRandomEventCellIndex(1, 1).id, 1200001);

  EXPECT_EQ(maps.getCellMonsterIndex(1, 1, 0), -1) << "a teleport";
  EXPECT_EQ(maps.getMapMonsterCellIndex(1, -1), MonsterIndex());
  EXPECT_FALSE(maps.getMapMonsterInfo(1, 3).valid);
  EXPECT_EQ(maps.getMapMonsterSize(99), 0);
}

TEST_F(MapIndex, PlacesTowerLevelsAndSkipsThoseWithoutAPlace) {
  const CellMapTableUtil maps;
  EXPECT_THAT(maps.getAllTrialMapInfo(), ElementsAre(IsEmpty(), testing::SizeIs(2)));
  EXPECT_EQ(maps.getTrialMapInfo(2, 2).ID, 1);
  EXPECT_EQ(maps.getRandomMapInfo(1, 1).ID, 2);
  // These are a tower below the first, a tower with no levels, then level 0, a hole and a level
  // past the end of tower 2, and a tower past the last.
  const int gaps[][2] = {{0, 1}, {1, 1}, {2, 0}, {2, 1}, {2, 3}, {3, 1}};
  for (const auto& [tower, level] : gaps) EXPECT_FALSE(maps.getTrialMapInfo(tower, level).valid);
}

TEST_F(MapIndex, AnUnfitMapStopsTheScanAndIsLogged) {
  const char* unfit[] = {
      "",
      "<!-- no root -->",
      R"(<map tilewidth="1" tileheight="1"/>)",
      R"(<map tilewidth="1" tileheight="1"><objectgroup name="obj1">)",
      R"(<map tilewidth="1" tileheight="0"><objectgroup name="obj1"/></map>)",
      R"(<map tilewidth="1" tileheight="1"><objectgroup name="obj1" height="-1"/></map>)",
      R"(<map tilewidth="1" tileheight="1"><objectgroup/><objectgroup name="obj1"/></map>)",
  };
  for (const char* tmx : unfit) {
    SCOPED_TRACE(tmx);
    m_files["b.tmx"] = tmx;
    // Exactly one message is expected for each text, so those of the round before must go.
    m_logged.clear();
    const CellMapTableUtil maps;
    EXPECT_EQ(maps.getMapMonsterSize(1), 3);
    // Map 3 uses the sound a.tmx but comes after map 2, so it is never indexed. The towers stay
    // empty as well, although map 1 is a tower level and was read.
    EXPECT_EQ(maps.getMapMonsterSize(3), 0);
    EXPECT_THAT(maps.getAllTrialMapInfo(), IsEmpty());
    EXPECT_THAT(m_logged, ElementsAre(testing::HasSubstr("map 2 (b.tmx)")));
  }
}

}  // namespace
