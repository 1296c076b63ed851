#pragma once

#include "Classes/ui/widgets/RollLayer.h"

/// The roller with a lower window.
class RollerSmall : public RollLayer {
 public:
  static RollerSmall* create() { return engine::create<RollerSmall>(200); }
};
