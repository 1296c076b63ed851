/*
 * Writes small images and Tiled maps to files, loads them through TileMap and checks the outcome,
 * first as data (cells, tile properties, objects) and then as pixels of a rendered stage. The
 * fixture's helper sets one layer's data into a fixed 2 by 2 map, while the two tests with larger
 * tiles write maps of their own. Map rows count down from the top but pixels count up from the
 * bottom, so the expected positions pass through that turn.
 */
#include "engine/map/TileMap.h"

#include <fmt/core.h>

#include "tests/engine/draw/DrawingTest.h"

namespace engine {
namespace {

class TileMapTest : public DrawingTest {
 protected:
  /// A map of 2 by 2 cells of 8 pixels. Tile 1 has four colours; tile 2 is red and blocks the way.
  TileMap* mapWith(const std::string& data) {
    writeSquares("tiles.png", 4, {{kRed, kGreen, kRed, kRed}, {kBlue, kWhite, kRed, kRed}});
    // A tileset counts its tiles from 0 and the map adds firstgid, so id 1 here is the tile that
    // layer data calls 2.
    write("tiles.tsx", R"(<tileset tilewidth="8" tileheight="8"><image source="tiles.png"/>
        <tile id="1"><properties><property name="type" value="0"/></properties></tile></tileset>)");
    write("map.tmx", R"(
        <map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">
        <tileset firstgid="1" source="tiles.tsx"/>
        <objectgroup name="obj1"><object name="500123" x="8" y="6">
          <properties><property name="dir" value="1"/></properties></object></objectgroup>
        <layer name="map1" width="2" height="2">)" +
                         data + "</layer></map>");
    return TileMap::create("map.tmx");
  }
};

TEST_F(TileMapTest, ReadsEveryEncodingOfALayer) {
  // The entries all spell the same four cells, some with stray spaces or a line break. 2147483649
  // is 2^31 + 1, tile 1 with the top bit set, so the number needs an unsigned 32-bit read to come
  // out as kFlippedX.
  const std::string encodings[] = {
      R"(<data encoding="csv"> 1,0, 2,2147483649 </data>)",
      R"(<data><tile gid="1"/><tile/><tile gid="2"/><tile gid="2147483649"/></data>)",
      R"(<data encoding="base64"> AQAAAAAAAAACAAAAAQAAgA== </data>)",
      R"(<data encoding="base64" compression="zlib">eJxjZIAAJiBmZGBoAAAAtACF</data>)",
      R"(<data encoding="base64" compression="gzip">
         H4sIAAAAAAACA2NkgAAmIGZkYGgAAPw58lUQAAAA</data>)",
  };
  for (const std::string& data : encodings) {
    const TileLayer* layer = mapWith(data)->layer("map1");
    ASSERT_NE(layer, nullptr) << data;
    EXPECT_THAT(layer->cells, testing::ElementsAre(1, 0, 2, 1 | TileLayer::kFlippedX)) << data;
  }
}

TEST_F(TileMapTest, TellsTilePropertiesAndObjects) {
  const TileMap* map = mapWith(R"(<data encoding="csv">1,0,2147483650,1</data>)");
  const TileLayer& layer = *map->layer("map1");
  // Column 0 of row 1 holds 2147483650, a mirrored tile 2, so the flip bit must come off before
  // the property is looked up.
  EXPECT_EQ(map->tileProperty(layer, 0, 1, "type"), "0");
  EXPECT_EQ(map->tileProperty(layer, 0, 0, "type"), std::nullopt);
  // Column 2 is outside the map. Without a range check it would index cell 0 * 2 + 2 = 2, the
  // mirrored tile 2, and answer "0".
  EXPECT_EQ(map->tileProperty(layer, 2, 0, "type"), std::nullopt);

  ASSERT_EQ(map->objects("obj1").size(), 1u);
  const MapObject& monster = map->objects("obj1").front();
  EXPECT_EQ(monster.name, "500123");
  // The file gives y = 6 from the top of a map 16 pixels high, which is 16 - 6 = 10 from the
  // bottom.
  EXPECT_EQ(monster.position, (Vec2{8, 10}));
  EXPECT_EQ(monster.properties.at("dir"), "1");
}

TEST_F(TileMapTest, DrawsFlippedTiles) {
  // Plain and mirrored; upside down and turned to the right.
  show(mapWith(R"(<data encoding="csv">1,2147483649,1073741825,2684354561</data>)"));
  render();
  // The map is 16 pixels high, so row 0 has its top pixel at y = 15 and row 1 at y = 7.
  const auto upperLeftOf = [&](int column, int row) { return pixel(8 * column, 15 - 8 * row); };
  EXPECT_EQ(upperLeftOf(0, 0), kRed);
  EXPECT_EQ(upperLeftOf(1, 0), kGreen);
  EXPECT_EQ(upperLeftOf(0, 1), kBlue);
  EXPECT_EQ(upperLeftOf(1, 1), kBlue);
  // Upside down and turned both put blue in the upper left. The upper right tells them apart: red
  // when turned, white when only upside down.
  EXPECT_EQ(pixel(15, 7), kRed);
}

TEST_F(TileMapTest, TilesLargerThanACellOverlapInTheMapsRenderOrder) {
  // Four tiles of 12 pixels in cells of 8 all cover the pixel at (10, 10): the last drawn shows.
  const Color colours[] = {kRed, kGreen, kBlue, kWhite};
  std::string tiles;
  for (int id = 0; id < 4; ++id) {
    const std::string name = "tile" + std::to_string(id) + ".png";
    writeSquares(name, 12, {{colours[id]}});
    tiles += fmt::format(R"(<tile id="{}"><image source="{}"/></tile>)", id, name);
  }
  // The tiles 1 to 4 are red and green above, blue and white below. With "right-up" the rows go
  // from the bottom up and each from left to right, so the upper right cell comes last and green
  // shows.
  const std::pair<const char*, Color> orders[] = {
      {"right-down", kWhite}, {"right-up", kGreen}, {"left-down", kBlue}, {"left-up", kRed}};
  for (const auto& [order, shown] : orders) {
    SCOPED_TRACE(order);
    write("overlap.tmx", fmt::format(R"(
        <map orientation="orthogonal" renderorder="{}" width="2" height="2" tilewidth="8"
          tileheight="8"><tileset firstgid="1" tilewidth="12" tileheight="12">{}</tileset>
        <layer name="map1" width="2" height="2"><data encoding="csv">1,2,3,4</data></layer></map>)",
                                     order, tiles));
    stage().removeAllChildren();
    show(TileMap::create("overlap.tmx"));
    render();
    EXPECT_EQ(pixel(10, 10), shown);
  }
}

TEST_F(TileMapTest, ALargeMapShowsTheTilesThatJutIntoViewFromCellsOutsideIt) {
  // 300 by 300 cells of green, and in the lower left one a red tile six cells wide, most of
  // which lies left of and below the screen.
  writeSquares("green.png", 8, {{kGreen}});
  writeSquares("red.png", 48, {{kRed}});
  constexpr int kSide = 300;
  std::string cells;
  // Cells run row by row from the top, so index 300 * 299 is the first cell of the bottom row.
  for (int i = 0; i < kSide * kSide; ++i) cells += i == kSide * (kSide - 1) ? "2," : "1,";
  cells.pop_back();
  write("large.tmx", fmt::format(R"(
      <map orientation="orthogonal" width="{0}" height="{0}" tilewidth="8" tileheight="8">
      <tileset firstgid="1" tilewidth="48" tileheight="48"><tile id="0"><image source="green.png"/>
      </tile><tile id="1"><image source="red.png"/></tile></tileset>
      <layer name="ground" width="{0}" height="{0}"><data encoding="csv">{1}</data></layer></map>)",
                                 kSide, cells));
  // The red tile's cell spans -40 to -32 on both axes, wholly off the screen, but its picture
  // reaches -40 + 48 = 8. Culling by cell alone would lose the pixels 0 to 7.
  show(TileMap::create("large.tmx"), {-40, -40});
  render();
  EXPECT_EQ(pixel(7, 7), kRed);
  EXPECT_EQ(pixel(9, 9), kGreen);
  EXPECT_EQ(pixel(1020, 610), kGreen);
  // Every pixel of the screen is one of the two colours, so culling left no gap at any edge.
  EXPECT_EQ(count(kGreen) + count(kRed), 1024 * 614);
}

}  // namespace
}  // namespace engine
