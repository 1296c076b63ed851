#include "Classes/screens/tilemap/MapGeometry.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace MapGeometry {
namespace {

constexpr int kHalfCell = 53;
constexpr Vec2 kStage = {engine::kStageSize.width, engine::kStageSize.height};
/// Where the camera keeps the avatar's feet: half a cell below the middle of what the header leaves
/// of the stage, so that its figure, about a cell high, stands in the middle. The figures two rows
/// above it then clear the header, and those two rows below stand on the stage.
constexpr Vec2 kViewMiddle = {kStage.x / 2, (kStage.y - kHeaderBand) / 2 - kHalfCell};

int pixel(float coordinate) { return static_cast<int>(coordinate); }

}  // namespace

Vec2 mapIndexToMapPos(CellIndex cell, int rows) {
  return {static_cast<float>(kCellSize * cell.x + kHalfCell),
          static_cast<float>(kCellSize * rows - kCellSize * cell.y - (kCellSize - kHalfCell))};
}

CellIndex mapPosToMapIndex(Vec2 position, int rows) {
  return {pixel(position.x) / kCellSize, rows - 1 + pixel(position.y) / -kCellSize};
}

CellIndex objectCell(Vec2 position, int rows) {
  return {(pixel(position.x) + kHalfCell) / kCellSize,
          (kCellSize * rows - pixel(position.y) - kHalfCell) / kCellSize};
}

Vec2 objectNodePosition(Vec2 position) {
  return {static_cast<float>(pixel(position.x) + kHalfCell),
          static_cast<float>(pixel(position.y) + kHalfCell)};
}

OffsetBounds offsetBounds(int columns, int rows) {
  return {.min = {std::min(0.0f, kStage.x - static_cast<float>(kCellSize * columns)),
                  std::min(0.0f, kStage.y - kHeaderBand - static_cast<float>(kCellSize * rows))},
          .max = {0, 0}};
}

Vec2 cameraOffset(Vec2 avatar, const OffsetBounds& bounds) {
  const Vec2 centred = {kViewMiddle.x - static_cast<float>(pixel(avatar.x)),
                        kViewMiddle.y - static_cast<float>(pixel(avatar.y))};
  return {std::clamp(centred.x, bounds.min.x, bounds.max.x),
          std::clamp(centred.y, bounds.min.y, bounds.max.y)};
}

FogOfWar::FogOfWar(int columns, int rows)
    : m_width(kTexelsPerCell * columns),
      m_height(kTexelsPerCell * rows),
      m_alpha(static_cast<size_t>(m_width) * m_height, kFogged) {}

void FogOfWar::clearAround(Vec2 avatar) {
  constexpr int kReach = 8;
  constexpr int kRadiusSquared = 63;
  constexpr double kPerPixel = static_cast<double>(kTexelsPerCell) / kCellSize;
  const int column = static_cast<int>(std::trunc(avatar.x * kPerPixel));
  const int row = static_cast<int>(std::trunc((m_height - 1) - avatar.y * kPerPixel));
  for (int y = std::max(0, row - kReach); y < std::min(m_height, row + kReach); ++y) {
    for (int x = std::max(0, column - kReach); x < std::min(m_width, column + kReach); ++x) {
      const int dx = x - column;
      const int dy = y - row;
      if (dx * dx + dy * dy <= kRadiusSquared) m_alpha[y * m_width + x] = 0;
    }
  }
}

}  // namespace MapGeometry
