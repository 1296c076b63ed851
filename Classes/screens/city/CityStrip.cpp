/*
 * Keeps building positions on a ring in whole points and takes each building's scale from a sine
 * across the stage. Each include can change the width, so all places go in before wrapped is used.
 */
#include "Classes/screens/city/CityStrip.h"

#include <algorithm>
#include <numbers>

using namespace engine;

namespace {

constexpr float kScaledFromX = -200;

}  // namespace

void CityStrip::include(float x, float buildingWidth) {
  m_leftmost = std::min(m_leftmost, static_cast<int>(x));
  m_rightmost = std::max(m_rightmost, static_cast<int>(x));
  m_widestBuilding = std::max(m_widestBuilding, static_cast<int>(buildingWidth));
}

int CityStrip::width() const {
  const int shortest = m_widestBuilding / 2 + static_cast<int>(kStageSize.width);
  return std::max(m_rightmost - m_leftmost, shortest);
}

// Inside the strip x comes back untouched, fraction included. With a widest building of 300, -150
// stays and -151 moves one width right.
float CityStrip::wrapped(float x) const {
  const int whole = static_cast<int>(x);
  if (whole < -(m_widestBuilding / 2)) return static_cast<float>(whole + width());
  if (whole > width()) return static_cast<float>(whole - width());
  return x;
}

float CityStrip::scaleAt(float stageX) {
  if (stageX < kScaledFromX) return 1;
  return 0.5f + 0.5f * std::sin(stageX / kStageSize.width * std::numbers::pi_v<float>);
}
