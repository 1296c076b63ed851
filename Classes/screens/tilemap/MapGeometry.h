#pragma once

#include <cstdint>
#include <vector>

#include "cscommon/lookups/MapCellData.h"
#include "engine/Geometry.h"

/// Where cells, objects and the camera lie on a tile map. Map positions are pixels from the map's
/// lower left corner; rows count from the top. Divisions truncate toward zero, after the pixel
/// coordinate was truncated to an integer.
namespace MapGeometry {

inline constexpr int kCellSize = 107;

/// The centre of a cell.
engine::Vec2 mapIndexToMapPos(CellIndex cell, int rows);
CellIndex mapPosToMapIndex(engine::Vec2 position, int rows);

/// The cell of an object whose lower left corner lies at `position`, and where its node goes.
CellIndex objectCell(engine::Vec2 position, int rows);
engine::Vec2 objectNodePosition(engine::Vec2 position);

/// The header strip over the stage's top, with the back button and the currency bar.
inline constexpr float kHeaderBand = 60;

/// How far the map may be moved: at most (0, 0), at least as far as its right edge reaches the
/// stage's and its top edge the header's lower edge.
struct OffsetBounds {
  engine::Vec2 min;
  engine::Vec2 max;
};
OffsetBounds offsetBounds(int columns, int rows);

/// The map's offset that keeps the avatar in the middle of the band under the header, as far as
/// the map reaches.
engine::Vec2 cameraOffset(engine::Vec2 avatar, const OffsetBounds& bounds);

/// The fog over a map: four texels a cell each way, cleared for good around the avatar.
class FogOfWar {
 public:
  static constexpr int kTexelsPerCell = 4;
  static constexpr uint8_t kFogged = 224;

  FogOfWar(int columns, int rows);

  int width() const { return m_width; }
  int height() const { return m_height; }
  /// One byte a texel, row 0 at the top of the map.
  const std::vector<uint8_t>& alpha() const { return m_alpha; }
  bool isClear(int column, int row) const { return m_alpha[row * m_width + column] == 0; }

  /// Clears the disc around the avatar's map position.
  void clearAround(engine::Vec2 avatar);

 private:
  int m_width;
  int m_height;
  std::vector<uint8_t> m_alpha;
};

}  // namespace MapGeometry
