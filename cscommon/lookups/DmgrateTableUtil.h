#pragma once

#include <array>

#include "cscommon/lookups/Lookup.h"

/// How much damage each stone colour deals to each other: 0 no colour, 1 red, 2 blue, 3 yellow.
class DmgrateTableUtil : public Lookup<DmgrateTableUtil> {
 public:
  DmgrateTableUtil() { initialize(); }
  bool initialize();

  /// In percent of the normal damage; 100 for a colour that does not exist.
  int getRate(int attackerColour, int targetColour) const {
    if (!isColour(attackerColour) || !isColour(targetColour)) return kNormalRate;
    return m_rates[attackerColour][targetColour];
  }

 private:
  static constexpr int kColours = 4;
  static constexpr int kNormalRate = 100;
  static constexpr bool isColour(int colour) { return colour >= 0 && colour < kColours; }

  std::array<std::array<int, kColours>, kColours> m_rates{};
};
