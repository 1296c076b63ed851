#pragma once

#include "engine/Geometry.h"

/// The ring on which the city's buildings stand. It is as long as they need, and at least so long
/// that a building leaves the stage before it comes round again.
class CityStrip {
 public:
  /// Takes a building's place in the scene file into account.
  void include(float x, float buildingWidth);

  int width() const;
  /// Where a building that was moved to `x` stands: there, or one width back inside the strip.
  float wrapped(float x) const;

  /// A building is whole in the middle of the stage and half as large at its edges.
  static float scaleAt(float stageX);
  /// How far the landscape slides while the buildings slide by `distance`: half of it, in whole
  /// points, rounded towards zero.
  static int landscapeSlide(float distance) { return static_cast<int>(distance) / 2; }

 private:
  int m_leftmost = static_cast<int>(engine::kStageSize.width);
  int m_rightmost = 0;
  int m_widestBuilding = 0;
};
