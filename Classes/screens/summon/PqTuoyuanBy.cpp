/*
 * Places a node on an ellipse directly from the share of time elapsed, not from its previous
 * position.
 */
#include "Classes/screens/summon/PqTuoyuanBy.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace engine;

namespace {

// Not the full pi: the cards land where they always have.
constexpr double kPi = 3.1415926;

}  // namespace

ActionPtr PqTuoyuanBy::actionWithDuration(float duration, const _pqTuoyuanConfig& config) {
  return std::make_shared<PqTuoyuanBy>(duration, config);
}

Vec2 PqTuoyuanBy::offsetAt(const _pqTuoyuanConfig& config, float progress) {
  // A sweep of 2 is a full turn; with sweep 1, half the progress gives a quarter turn.
  const double theta = config.sweep * kPi * progress;
  const float a = config.semiMajorAxis;
  // With a = 5 and c = 3, b is 4. The focal distance must not exceed a, or the root is not a
  // number.
  const auto b = static_cast<float>(std::sqrt(a * a - config.focalDistance * config.focalDistance));
  const float x = static_cast<float>(a * std::cos(theta) + a) - a;
  const auto y = static_cast<float>(b * std::sin(theta));
  return {x, y};
}

float PqTuoyuanBy::advance(Node& node, float seconds) {
  m_elapsed += seconds;
  const float progress = m_duration > 0 ? std::min(m_elapsed / m_duration, 1.0f) : 1.0f;
  node.setPosition(m_config.center + offsetAt(m_config, progress));
  if (progress < 1) return kRunning;
  // Returns the unused time: 1.2 seconds elapsed of 1.0 leaves 0.2.
  return m_duration > 0 ? m_elapsed - m_duration : seconds;
}
