#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Picture.h"

namespace engine {

using MapProperties = std::map<std::string, std::string, std::less<>>;

struct Tile {
  Picture picture;
  /// From the lower left corner of its cell.
  Vec2 offset;
  MapProperties properties;
};

struct TileLayer {
  /// A cell is a tile's id, 0 for none, with these bits above it.
  static constexpr uint32_t kFlippedX = 1u << 31;
  static constexpr uint32_t kFlippedY = 1u << 30;
  static constexpr uint32_t kFlippedDiagonally = 1u << 29;
  static constexpr uint32_t kIdBits = (1u << 28) - 1;

  /// Row 0 is the top one. 0 outside the layer.
  uint32_t cell(int column, int row) const {
    const bool inside = column >= 0 && column < columns && row >= 0 && row < rows;
    return inside ? cells[row * columns + column] : 0;
  }

  std::string name;
  int columns = 0;
  int rows = 0;
  std::vector<uint32_t> cells;
  Vec2 offset;
  /// 0 for a hidden layer.
  uint8_t opacity = 255;
};

struct MapObject {
  std::string name;
  /// In the map's coordinates: y is the map's height less the file's y.
  Vec2 position;
  MapProperties properties;
};

/// What an orthogonal, finite TMX file holds.
struct MapData {
  /// A missing or damaged file is reported.
  static std::optional<MapData> load(std::string_view file);

  Size size;
  Size cellSize;
  /// By id.
  std::map<uint32_t, Tile> tiles;
  /// The lowest first.
  std::vector<TileLayer> layers;
  /// The order in which a layer's cells are drawn, which tells what is on top where tiles larger
  /// than a cell overlap: right and down from the upper left corner, as Tiled does by default.
  bool drawsLeftward = false;
  bool drawsUpward = false;
  std::map<std::string, std::vector<MapObject>, std::less<>> objectGroups;
};

}  // namespace engine
