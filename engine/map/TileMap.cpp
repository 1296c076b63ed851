#include "engine/map/TileMap.h"

#include <algorithm>
#include <utility>

#include "engine/draw/Renderer.h"

namespace engine {
namespace {

/// How the flags of a cell mirror its tile about the tile's middle. The diagonal flip comes first.
Transform flipping(uint32_t cell) {
  const Transform mirror{.a = cell & TileLayer::kFlippedX ? -1.0f : 1.0f,
                         .d = cell & TileLayer::kFlippedY ? -1.0f : 1.0f};
  constexpr Transform kDiagonal{.a = 0, .b = -1, .c = -1, .d = 0};
  return cell & TileLayer::kFlippedDiagonally ? mirror * kDiagonal : mirror;
}

}  // namespace

TileMap::TileMap(std::string_view file)
    : m_map(MapData::load(file).value_or(MapData{.size = kStageSize})) {
  setSize(m_map.size);
}

const TileLayer* TileMap::layer(std::string_view name) const {
  const auto found = std::ranges::find(m_map.layers, name, &TileLayer::name);
  return found == m_map.layers.end() ? nullptr : &*found;
}

const Tile* TileMap::tileOf(uint32_t cell) const {
  const auto found = m_map.tiles.find(cell & TileLayer::kIdBits);
  return found == m_map.tiles.end() ? nullptr : &found->second;
}

std::optional<std::string> TileMap::tileProperty(const TileLayer& layer, int column, int row,
                                                 std::string_view name) const {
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

void TileMap::draw(Renderer& renderer, const Paint& paint) {
  if (m_map.layers.empty()) renderer.drawPicture(m_placeholder, bounds(), paint);
  for (const TileLayer& layer : m_map.layers) {
    if (layer.opacity == 0) continue;
    const Paint layerPaint = paint.tinted({.a = layer.opacity});
    const Vec2 topLeft = Vec2{0, m_map.size.height} + layer.offset;
    for (int rowsDrawn = 0; rowsDrawn < layer.rows; ++rowsDrawn) {
      const int row = m_map.drawsUpward ? layer.rows - 1 - rowsDrawn : rowsDrawn;
      for (int columnsDrawn = 0; columnsDrawn < layer.columns; ++columnsDrawn) {
        const int column = m_map.drawsLeftward ? layer.columns - 1 - columnsDrawn : columnsDrawn;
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
  if (cell & TileLayer::kFlippedDiagonally) std::swap(middle.x, middle.y);
  paint.transform =
      paint.transform * Transform::translation(corner + tile->offset + middle) * flipping(cell);
  renderer.drawPicture(tile->picture, {-size.center(), size}, paint);
}

}  // namespace engine
