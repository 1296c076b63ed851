#pragma once

#include "engine/Actions.h"

/// An action that moves its node along an ellipse about a centre, starting at the right end of
/// the long axis and turning anticlockwise for a positive sweep.
class PqTuoyuanBy : public engine::Action {
 public:
  struct _pqTuoyuanConfig {
    engine::Vec2 center;
    /// Half the long, horizontal axis.
    float semiMajorAxis = 0;
    /// From the centre to a focus; the short half axis is the root of a² - c².
    float focalDistance = 0;
    /// The angle travelled over the whole action, in units of pi.
    float sweep = 0;
  };

  static engine::ActionPtr actionWithDuration(float duration, const _pqTuoyuanConfig& config);
  /// Where the node stands, from the centre, at that share of the action.
  static engine::Vec2 offsetAt(const _pqTuoyuanConfig& config, float progress);

  PqTuoyuanBy(float duration, const _pqTuoyuanConfig& config)
      : m_duration(duration), m_config(config) {}

  void start(engine::Node&) override { m_elapsed = 0; }
  float advance(engine::Node& node, float seconds) override;

 private:
  float m_duration;
  _pqTuoyuanConfig m_config;
  float m_elapsed = 0;
};
