#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// What an object on a tile map is. Its id is its class plus a number below 100000.
enum class MapObjectClass : unsigned { Monster = 500000, Teleport = 800000, RandomEvent = 1200000 };

constexpr MapObjectClass mapObjectClass(int id) {
  constexpr unsigned kClassSize = 100000;
  return MapObjectClass{static_cast<unsigned>(id) / kClassSize * kClassSize};
}

/// An object and the cell that it stands in.
struct MapObject {
  int col = 0;
  int row = 0;
  /// col * the map's width + row
  int key = 0;
  /// The object's name in the file: a monster group, or the `OBJECTID` of random events.
  int id = 0;

  bool operator==(const MapObject&) const = default;
};
using MonsterIndex = MapObject;
using RandomEventIndex = MapObject;

inline bool sortMonsterIndex(const MonsterIndex& a, const MonsterIndex& b) { return a.key < b.key; }

/// The monsters and random events of one map. An object's position in its list is its bit in the
/// masks that the game server keeps, so the order is part of the protocol.
struct MapObjects {
  /// By ascending key.
  std::vector<MonsterIndex> monsters;
  /// In the order of the file.
  std::vector<RandomEventIndex> randomEvents;
};

/// Reads the object group "obj1", which must be the first, of a TMX file; nothing if it is unfit.
std::optional<MapObjects> parseMapObjects(std::string_view tmx);
