/*
 * Reads a TMX map, with the tile sets and pictures it names, into a `MapData`. `load` calls
 * `readMap`, which takes the cell size first, then tile sets, layers and object groups, each
 * through its own reader. The readers share no state but the map being filled. When one meets
 * something it cannot accept it throws `Damage`, which `load` turns into a report and an empty
 * result, so a half-read map never gets out. Lengths are checked here, so later code can multiply
 * them freely.
 */
#include "engine/map/MapData.h"

#include <fmt/core.h>
#include <tinyxml2.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Content.h"
#include "engine/Files.h"
#include "engine/map/LayerCells.h"

namespace engine {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

/// For a count of cells and for the pixels of a tile.
constexpr int kLongestSide = 2048;
constexpr size_t kMostTiles = 1 << 16;
// The far side of a map of 2048 cells of 2048 pixels: 4,194,304, where a float still tells half
// pixels apart.
constexpr float kFarthestCoordinate = kLongestSide * kLongestSide;

struct Damage : std::runtime_error {
  using runtime_error::runtime_error;
};

// The element returned belongs to `document`, which must outlive every use of it. The bytes may
// go, because tinyxml2 parses its own copy.
const XMLElement& parse(XMLDocument& document, std::string_view file, const char* rootName) {
  const auto bytes = Files::read(file);
  if (!bytes) throw Damage(fmt::format("missing {} file {}", rootName, file));
  document.Parse(bytes->data(), bytes->size());
  const XMLElement* root = document.FirstChildElement(rootName);
  if (!root) throw Damage(fmt::format("damaged {} file {}", rootName, file));
  return *root;
}

// Finds direct children only, in file order. A null parent gives an empty list, so
// `readProperties` need not ask whether an element has properties.
std::vector<const XMLElement*> children(const XMLElement* parent, const char* name) {
  std::vector<const XMLElement*> found;
  const XMLElement* child = parent ? parent->FirstChildElement(name) : nullptr;
  for (; child; child = child->NextSiblingElement(name)) found.push_back(child);
  return found;
}

std::string orEmpty(const char* text) { return text ? text : ""; }

// A missing or unreadable attribute counts as 0. With `least` at 1 that is damage; with 0, as for
// margin and spacing, it is the default.
int wholeNumber(const XMLElement& element, const char* name, int least) {
  const int value = element.IntAttribute(name);
  if (value < least || value > kLongestSide) {
    throw Damage(fmt::format("bad {} in line {}", name, element.GetLineNum()));
  }
  return value;
}

float length(const XMLElement& element, const char* name, int least = 1) {
  return static_cast<float>(wholeNumber(element, name, least));
}

/// The file's y runs down; the result's runs up.
Vec2 offsetOf(const XMLElement* element, const char* x, const char* y) {
  if (!element) return {};
  const Vec2 offset{element->FloatAttribute(x), -element->FloatAttribute(y)};
  // Written so that a NaN, which fails every comparison, goes on to the throw.
  if (offset.length() <= kFarthestCoordinate) return offset;
  throw Damage(fmt::format("bad position in line {}", element->GetLineNum()));
}

MapProperties readProperties(const XMLElement& owner) {
  MapProperties properties;
  for (const XMLElement* property : children(owner.FirstChildElement("properties"), "property")) {
    const char* value = property->Attribute("value");
    // The value may stand in the element's text instead of its attribute. Of two properties with
    // one name, the later wins.
    properties[orEmpty(property->Attribute("name"))] = orEmpty(value ? value : property->GetText());
  }
  return properties;
}

Picture readImage(const XMLElement& owner, std::string_view file) {
  const XMLElement* image = owner.FirstChildElement("image");
  return image ? Picture::load(Files::beside(file, orEmpty(image->Attribute("source"))))
               : Picture{};
}

// Cuts row by row from the upper left, so a tile's index is its id within the set. Tiles that
// would cross the right or lower edge are left out: with width 32, margin 1 and spacing 2, a sheet
// 100 wide has tiles at 1 and 35, but not at 69, as 69 + 32 is 101.
std::vector<Picture> cutIntoTiles(const Picture& sheet, const XMLElement& tileset) {
  const Size tile{length(tileset, "tilewidth"), length(tileset, "tileheight")};
  const float margin = length(tileset, "margin", 0);
  const float spacing = length(tileset, "spacing", 0);
  std::vector<Picture> tiles;
  for (float y = margin; y + tile.height <= sheet.size().height; y += tile.height + spacing) {
    for (float x = margin; x + tile.width <= sheet.size().width; x += tile.width + spacing) {
      if (tiles.size() == kMostTiles) throw Damage("a tile set has too many tiles");
      tiles.push_back({sheet.texture, {{x, y}, tile}});
    }
  }
  return tiles;
}

/// A tile set is one picture to cut up, or a picture for each tile.
void readTiles(const XMLElement& tileset, std::string_view file, uint32_t firstId, MapData& map) {
  const Vec2 offset = offsetOf(tileset.FirstChildElement("tileoffset"), "x", "y");
  uint32_t id = firstId;
  for (Picture& picture : cutIntoTiles(readImage(tileset, file), tileset)) {
    map.tiles[id++] = {std::move(picture), offset};
  }
  for (const XMLElement* element : children(&tileset, "tile")) {
    // Ids here count from the set's first: with `firstId` 5, tile 3 is 8 in the map. This finds a
    // tile cut from the sheet or adds a new one.
    Tile& tile = map.tiles[firstId + element->UnsignedAttribute("id")];
    // Replaces the whole tile, so the properties must be set after it.
    if (Picture own = readImage(*element, file)) tile = {std::move(own), offset};
    tile.properties = readProperties(*element);
  }
}

void readTileset(const XMLElement& tileset, std::string_view mapFile, MapData& map) {
  const uint32_t firstId = tileset.UnsignedAttribute("firstgid");
  // 0 marks an empty cell, so no set may start there.
  if (firstId == 0) throw Damage("a tile set has no firstgid");
  if (const char* source = tileset.Attribute("source")) {
    const std::string file = Files::beside(mapFile, source);
    XMLDocument document;
    // Pictures are looked up beside the tile set's own file, not the map's. `document` has to live
    // until the tiles are read.
    readTiles(parse(document, file, "tileset"), file, firstId, map);
  } else {
    readTiles(tileset, mapFile, firstId, map);
  }
}

std::optional<std::vector<uint32_t>> readCells(const XMLElement& data, size_t count) {
  if (const char* encoding = data.Attribute("encoding")) {
    return decodeLayerCells(orEmpty(data.GetText()), encoding,
                            orEmpty(data.Attribute("compression")), count);
  }
  std::vector<uint32_t> cells;
  for (const XMLElement* tile : children(&data, "tile")) {
    // A tile without a gid is an empty cell.
    cells.push_back(tile->UnsignedAttribute("gid"));
  }
  return cells.size() == count ? std::optional(cells) : std::nullopt;
}

TileLayer readLayer(const XMLElement& element) {
  TileLayer layer{.name = orEmpty(element.Attribute("name")),
                  .columns = wholeNumber(element, "width", 1),
                  .rows = wholeNumber(element, "height", 1),
                  .offset = offsetOf(&element, "offsetx", "offsety")};
  const float opacity = element.FloatAttribute("opacity", 1);
  // A NaN opacity is not above 0 either, so it hides the layer.
  const bool shown = element.BoolAttribute("visible", true) && opacity > 0;
  // Capped before scaling so that the result fits a byte: 0.5 gives 127.5, rounded to 128, and 3
  // gives 255.
  layer.opacity = shown ? static_cast<uint8_t>(std::lround(255 * std::min(opacity, 1.0f))) : 0;

  const XMLElement* data = element.FirstChildElement("data");
  // Both sides are at most 2048, so the product fits an int.
  auto cells = data ? readCells(*data, layer.columns * layer.rows) : std::nullopt;
  if (!cells) throw Damage(fmt::format("unreadable cells in layer \"{}\"", layer.name));
  layer.cells = std::move(*cells);
  return layer;
}

std::vector<MapObject> readObjects(const XMLElement& group, float mapHeight) {
  std::vector<MapObject> objects;
  for (const XMLElement* object : children(&group, "object")) {
    // Measured from the map's lower edge: in a map 640 high, a y of 100 in the file becomes 540.
    objects.push_back({orEmpty(object->Attribute("name")),
                       Vec2{0, mapHeight} + offsetOf(object, "x", "y"), readProperties(*object)});
  }
  return objects;
}

MapData readMap(std::string_view file) {
  XMLDocument document;
  const XMLElement& root = parse(document, file, "map");
  // `Attribute` with a value gives null unless the value matches, so a map that names no
  // orientation is refused too.
  if (!root.Attribute("orientation", "orthogonal")) throw Damage("the map is not orthogonal");

  MapData map;
  map.cellSize = {length(root, "tilewidth"), length(root, "tileheight")};
  map.size = {length(root, "width") * map.cellSize.width,
              length(root, "height") * map.cellSize.height};
  const std::string order = orEmpty(root.Attribute("renderorder"));
  // The order reads like "left-up". Without one, both flags stay false, which means right and
  // down.
  map.drawsLeftward = order.starts_with("left");
  map.drawsUpward = order.ends_with("up");
  for (const XMLElement* tileset : children(&root, "tileset")) readTileset(*tileset, file, map);
  for (const XMLElement* layer : children(&root, "layer")) map.layers.push_back(readLayer(*layer));
  for (const XMLElement* group : children(&root, "objectgroup")) {
    // `emplace` keeps the first of several groups with the same name.
    map.objectGroups.emplace(orEmpty(group->Attribute("name")),
                             readObjects(*group, map.size.height));
  }
  return map;
}

}  // namespace

// Catches `Damage` alone; other exceptions, such as a failed allocation, pass through to the
// caller.
std::optional<MapData> MapData::load(std::string_view file) {
  try {
    return readMap(file);
  } catch (const Damage& damage) {
    Content::report(file, damage.what());
    return std::nullopt;
  }
}

}  // namespace engine
