#pragma once

#include <span>

#include "engine/Node.h"
#include "engine/map/MapData.h"

namespace engine {

/// Shows the tile layers of a TMX file, from the node's position up and to the right, and tells
/// what lies on them. Objects are not drawn.
class TileMap : public Node {
 public:
  /// A missing or damaged file is reported; the map then has no layers and shows the placeholder.
  static TileMap* create(std::string_view file) { return make<TileMap>(file); }

  explicit TileMap(std::string_view file);

  Size cellSize() const { return m_map.cellSize; }
  /// Null when there is none of that name.
  const TileLayer* layer(std::string_view name) const;
  /// A property of the tile in a cell, if there is such a tile and it has one. Row 0 is the top
  /// one.
  std::optional<std::string> tileProperty(const TileLayer& layer, int column, int row,
                                          std::string_view name) const;
  /// In the order of the file; none when there is no such group.
  std::span<const MapObject> objects(std::string_view group) const;

 protected:
  void draw(Renderer& renderer, const Paint& paint) override;

 private:
  const Tile* tileOf(uint32_t cell) const;
  void drawCell(Renderer& renderer, uint32_t cell, Vec2 corner, Paint paint) const;
  /// The first and last columns, or rows, of a layer whose tiles could reach into the span.
  std::pair<int, int> cellsReaching(float from, float to, float cellSide, float reachBefore,
                                    float reachAfter, int count) const;

  MapData m_map;
  /// By id, for the ids up to the highest; empty when they go too high for that.
  std::vector<const Tile*> m_tilesById;
  /// How far a tile may jut out of its cell, on each side.
  float m_reachLeft = 0, m_reachRight = 0, m_reachDown = 0, m_reachUp = 0;
  Picture m_placeholder = Picture::placeholder();
};

}  // namespace engine
