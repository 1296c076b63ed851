#pragma once

#include <array>

#include "engine/Layer.h"

/// The endless landscape behind the city: two tiles that leapfrog each other.
class CityMap : public engine::Layer {
 public:
  static CityMap* create() { return engine::create<CityMap>(); }
  bool init();

  /// Moves the landscape to the right by `dx`.
  void checkAndReload(float dx);
  /// The same, spread evenly over that time.
  void SetRunAction(float dx, float seconds);

  /// The width of one tile.
  float getMapWidth() const { return m_tileWidth; }

 private:
  std::array<engine::Node*, 2> m_tiles{};
  float m_tileWidth = 0;
};
