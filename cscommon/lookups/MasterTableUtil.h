#pragma once

#include "cscommon/lookups/Lookup.h"

/// The highest player level, which also caps the level of servants.
class MasterTableUtil : public Lookup<MasterTableUtil> {
 public:
  /// At least 1.
  static int getPlayerMaxLevel();
};
