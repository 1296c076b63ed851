/*
 * Draws the layers of a loaded map and looks up its tiles, properties and objects. The constructor
 * loads the map and derives two things from it: an index of tiles by id, and how far tiles jut out
 * of their cells. `draw` uses the second to pick the cells near the visible box and hands each one
 * that is not empty to `drawCell`, which finds its tile through the first. The index points into
 * `m_map`, so the tiles must not change after construction.
 */
#include "engine/map/TileMap.h"

#include <algorithm>
#include <utility>

#include "engine/draw/Renderer.h"

namespace engine {
namespace {

/// How the flags of a cell mirror its tile about the tile's middle. The diagonal flip comes first.
Transform flipping(uint32_t cell) {
  // The diagonal flip takes (x, y) to (-y, -x), since y runs up here: the upper left corner stays
  // and the upper right goes to the lower left. With `kFlippedX` after it, the upper right ends at
  // the lower right, a quarter turn clockwise.
  const Transform mirror{.a = cell & TileLayer::kFlippedX ? -1.0f : 1.0f,
                         .d = cell & TileLayer::kFlippedY ? -1.0f : 1.0f};
  constexpr Transform kDiagonal{.a = 0, .b = -1, .c = -1, .d = 0};
  return cell & TileLayer::kFlippedDiagonally ? mirror * kDiagonal : mirror;
}

}  // namespace

TileMap::TileMap(std::string_view file)
    : m_map(MapData::load(file).value_or(MapData{.size = kStageSize})) {
  // After a failed load this is the stage's size, which gives the placeholder its bounds.
  setSize(m_map.size);
  constexpr uint32_t kMostIds = 1 << 16;
  // The map is sorted, so its last key is the highest id. A highest id of 300 makes 301 entries,
  // null where an id is unused; from 65536 on the index stays empty and `tileOf` searches the map.
  if (!m_map.tiles.empty() && m_map.tiles.rbegin()->first < kMostIds) {
    m_tilesById.resize(m_map.tiles.rbegin()->first + 1);
    for (const auto& [id, tile] : m_map.tiles) m_tilesById[id] = &tile;
  }
  // A tile, turned about its middle, covers no more than a square of its longer side there.
  const Size cell = cellSize();
  // The reaches start at 0 and only grow. A 64 by 64 tile without offset on 32 by 32 cells needs
  // 32 to the right and up, and none to the left or down.
  for (const auto& [id, tile] : m_map.tiles) {
    const Size size = tile.picture.size();
    const float side = std::max(size.width, size.height);
    const Vec2 middle = tile.offset + size.center();
    m_reachLeft = std::max(m_reachLeft, side / 2 - middle.x);
    m_reachRight = std::max(m_reachRight, middle.x + side / 2 - cell.width);
    m_reachDown = std::max(m_reachDown, side / 2 - middle.y);
    m_reachUp = std::max(m_reachUp, middle.y + side / 2 - cell.height);
  }
}

const TileLayer* TileMap::layer(std::string_view name) const {
  const auto found = std::ranges::find(m_map.layers, name, &TileLayer::name);
  return found == m_map.layers.end() ? nullptr : &*found;
}

const Tile* TileMap::tileOf(uint32_t cell) const {
  // An empty index means either no tiles at all, where every id gives null, or ids too high for
  // it, which need the search below.
  if (!m_tilesById.empty() || m_map.tiles.empty()) {
    const uint32_t id = cell & TileLayer::kIdBits;
    return id < m_tilesById.size() ? m_tilesById[id] : nullptr;
  }
  const auto found = m_map.tiles.find(cell & TileLayer::kIdBits);
  return found == m_map.tiles.end() ? nullptr : &found->second;
}

std::optional<std::string> TileMap::tileProperty(const TileLayer& layer, int column, int row,
                                                 std::string_view name) const {
  // A place outside the layer reads as 0, like an empty cell.
  const Tile* tile = tileOf(layer.cell(column, row));
  if (!tile) return std::nullopt;
  const auto property = tile->properties.find(name);
  if (property == tile->properties.end()) return std::nullopt;
  return property->second;
}

std::span<const MapObject> TileMap::objects(std::string_view group) const {
  const auto found = m_map.objectGroups.find(group);
  if (found == m_map.objectGroups.end()) return {};
  return found->second;
}

std::pair<int, int> TileMap::cellsReaching(float from, float to, float cellSide, float reachBefore,
                                           float reachAfter, int count) const {
  // The negated tests also catch NaN; the whole layer is drawn then.
  if (!(cellSide > 0) || !(from <= to)) return {0, count - 1};
  // Cell i lies from i to i + 1 cells along, and its tile as much as `reachBefore` before and
  // `reachAfter` after that. One cell more on each side takes care of rounding.
  const float first = std::floor((from - reachAfter) / cellSide) - 2;
  // For cells of 32, a span from 100 to 300 and a reach of 32 after the cell only, `first` is
  // floor(68 / 32) - 2 = 0 and `last` is floor(300 / 32) + 1 = 10.
  const float last = std::floor((to + reachBefore) / cellSide) + 1;
  // Clamps before the cast, because casting a float beyond the range of int is undefined.
  const auto clamped = [count](float index) {
    return static_cast<int>(std::clamp(index, -1.0f, static_cast<float>(count)));
  };
  // For a span off the layer the last index comes out below the first, and the loops in `draw` do
  // not run.
  return {std::max(clamped(first), 0), std::min(clamped(last), count - 1)};
}

void TileMap::draw(Renderer& renderer, const Paint& paint) {
  if (m_map.layers.empty()) renderer.drawPicture(m_placeholder, bounds(), paint);
  const Rect visible = renderer.visibleBox(paint.transform);
  for (const TileLayer& layer : m_map.layers) {
    if (layer.opacity == 0) continue;
    const Paint layerPaint = paint.tinted({.a = layer.opacity});
    const Vec2 topLeft = Vec2{0, m_map.size.height} + layer.offset;
    // Only the cells whose tiles could be seen: columns count right from the layer's left edge,
    // rows down from its top.
    const auto [firstColumn, lastColumn] =
        cellsReaching(visible.left() - topLeft.x, visible.right() - topLeft.x, cellSize().width,
                      m_reachLeft, m_reachRight, layer.columns);
    // Distances are taken downward from the top, so a tile's upward reach comes before its cell
    // and its downward reach after.
    const auto [firstRow, lastRow] =
        cellsReaching(topLeft.y - visible.top(), topLeft.y - visible.bottom(), cellSize().height,
                      m_reachUp, m_reachDown, layer.rows);
    for (int rowsDrawn = 0; rowsDrawn <= lastRow - firstRow; ++rowsDrawn) {
      const int row = m_map.drawsUpward ? lastRow - rowsDrawn : firstRow + rowsDrawn;
      for (int columnsDrawn = 0; columnsDrawn <= lastColumn - firstColumn; ++columnsDrawn) {
        const int column =
            m_map.drawsLeftward ? lastColumn - columnsDrawn : firstColumn + columnsDrawn;
        // The cell's lower left corner: column 3 of row 0, with cells of 32, lies at (96, -32)
        // from the layer's upper left.
        const Vec2 place{static_cast<float>(column), -static_cast<float>(row + 1)};
        const uint32_t cell = layer.cell(column, row);
        if (cell != 0) drawCell(renderer, cell, topLeft + cellSize().at(place), layerPaint);
      }
    }
  }
}

void TileMap::drawCell(Renderer& renderer, uint32_t cell, Vec2 corner, Paint paint) const {
  const Tile* tile = tileOf(cell);
  if (!tile || !tile->picture) {
    renderer.drawPicture(m_placeholder, {corner, cellSize()}, paint);
    return;
  }
  const Size size = tile->picture.size();
  Vec2 middle = size.center();
  // A diagonal flip swaps the sides: a 64 by 32 tile has its middle at (16, 32) instead of (32,
  // 16), which keeps its lower left corner in place.
  if (cell & TileLayer::kFlippedDiagonally) std::swap(middle.x, middle.y);
  // Applied from right to left: the flip works about the origin, where the picture is centred
  // below, and only then is it moved.
  paint.transform =
      paint.transform * Transform::translation(corner + tile->offset + middle) * flipping(cell);
  renderer.drawPicture(tile->picture, {-size.center(), size}, paint);
}

}  // namespace engine
