// Where the map's cells stand: between cells, the map's own positions and the stage, and the
// camera that keeps the avatar in view.

#include "Classes/framework/Log.h"
#include "Classes/screens/tilemap/TmxMapLayer.h"
#include "Classes/screens/tilemap/TmxMapPlayerLayer.h"

using engine::Node;
using engine::Vec2;

Vec2 TmxMapLayer::mapIndexToMapPos(CellIndex cell) const {
  return MapGeometry::mapIndexToMapPos(cell, m_grid.rows());
}

CellIndex TmxMapLayer::mapPosToMapIndex(Vec2 position) const {
  return MapGeometry::mapPosToMapIndex(position, m_grid.rows());
}

CellIndex TmxMapLayer::touchedCell(Vec2 point) const {
  // A tall monster stands over the cells above its own: a touch on its figure means its cell.
  for (int x = 0; x < m_grid.columns(); ++x) {
    for (int y = 0; y < m_grid.rows(); ++y) {
      const Node* node = m_cellNodes[static_cast<size_t>(x) * m_grid.rows() + y];
      if (node && m_grid.getCell(x, y).type == CellType::Monster &&
          node->worldFrame().contains(point)) {
        return {x, y};
      }
    }
  }
  return screenPosToMapIndex(point);
}

CellIndex TmxMapLayer::screenPosToMapIndex(Vec2 point) const {
  return mapPosToMapIndex(point - m_mapNode->position());
}

Vec2 TmxMapLayer::mapIndexToScreenPos(CellIndex cell) const {
  return mapIndexToMapPos(cell) + m_mapNode->position();
}

Vec2 TmxMapLayer::getPlayerLocation() const { return m_avatar->position() + m_mapNode->position(); }

void TmxMapLayer::repositionMap() {
  const Vec2 offset = MapGeometry::cameraOffset(m_avatar->position(), m_bounds);
  m_mapNode->setPosition(offset);
  Log::debug("X1 = {}", static_cast<int>(offset.x));
  Log::debug("Y1 = {}", static_cast<int>(offset.y));
}
