/*
 * Parses a TMX document, converts each object of the first object group from pixels to a cell, and
 * sorts the objects into lists by the class of their id. Monsters are then put in key order, while
 * random events keep the file's order. A document that fails a check yields nothing at all rather
 * than a partial list.
 */
#include "cscommon/lookups/MapObjects.h"

#include <tinyxml2.h>

#include <algorithm>

#include "cscommon/base/Arithmetic.h"
#include "cscommon/base/ValueOpt.h"

namespace {

using tinyxml2::XMLElement;

struct Grid {
  int tileWidth;
  int tileHeight;
  int width;
};

/// The integer that the attribute begins with, or 0.
int number(const XMLElement& element, const char* attribute) {
  const char* text = element.Attribute(attribute);
  return text ? ValueOpt::convert<int>(text) : 0;
}

// On tiles of 32 by 32 with a group width of 10, an object at x 64, y 96 gets column (64 + 16) /
// 32 = 2, row (96 - 16) / 32 = 2 and key 2 * 10 + 2 = 22. Half a tile is added to x but taken from
// y, so a y on the bottom edge of a row still counts as that row.
MapObject locate(const XMLElement& object, const Grid& grid) {
  const int col = wrappingSum(number(object, "x"), grid.tileWidth / 2) / grid.tileWidth;
  const int row = wrappingDifference(number(object, "y"), grid.tileHeight / 2) / grid.tileHeight;
  return {col, row, wrappingSum(wrappingProduct(col, grid.width), row), number(object, "name")};
}

}  // namespace

std::optional<MapObjects> parseMapObjects(std::string_view tmx) {
  tinyxml2::XMLDocument document;
  if (document.Parse(tmx.data(), tmx.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  const XMLElement* map = document.RootElement();
  const XMLElement* group = map ? map->FirstChildElement("objectgroup") : nullptr;
  if (!group || !group->Attribute("name", "obj1")) return std::nullopt;

  const Grid grid{number(*map, "tilewidth"), number(*map, "tileheight"), number(*group, "width")};
  // `locate` divides by both tile sizes, and a missing attribute reads as 0.
  if (grid.tileWidth < 1 || grid.tileHeight < 1) return std::nullopt;
  if (grid.width < 0 || number(*group, "height") < 0) return std::nullopt;

  MapObjects objects;
  for (const XMLElement* element = group->FirstChildElement("object"); element;
       element = element->NextSiblingElement("object")) {
    const MapObject object = locate(*element, grid);
    // An id of 500123 belongs to class 500000, a monster. Teleports and unknown classes are left
    // out.
    switch (mapObjectClass(object.id)) {
      case MapObjectClass::Monster: objects.monsters.push_back(object); break;
      case MapObjectClass::RandomEvent: objects.randomEvents.push_back(object); break;
      default: break;
    }
  }
  // Stable, so monsters with equal keys keep the file's order and thus their mask bits.
  std::ranges::stable_sort(objects.monsters, sortMonsterIndex);
  return objects;
}
