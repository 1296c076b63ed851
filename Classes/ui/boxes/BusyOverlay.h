#pragma once

#include "engine/widgets/Panel.h"

/// A screen's own waiting sign. Unlike the request overlay it shows at once; while it is enabled it
/// swallows the screen's touches.
class BusyOverlay : public engine::Panel {
 public:
  /// Disabled, and above all else in the screen's root.
  static BusyOverlay* createOn(engine::Widget& root);
};
