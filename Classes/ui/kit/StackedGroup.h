#pragma once

#include <span>

#include "engine/widgets/TouchGroup.h"

/// The touch rule of windows and notices, in one place: a touch group that comes on stage is asked
/// no later than any receiver drawn beneath it that keeps its touches, so that nothing beneath a
/// window sees a touch that the window takes. Among equal priorities the engine asks whatever is
/// drawn on top first. Listeners that keep nothing, such as the guide's finger, stay ahead.
class StackedGroup : public engine::TouchGroup {
 public:
  static StackedGroup* create(int priority);

  /// The priority that a group of `own` priority takes over receivers of the `beneath` priorities:
  /// level with the earliest of them, never later than its own and never ahead of the lookouts.
  static int priorityOver(int own, std::span<const int> beneath);

 protected:
  void onEnter() override;
};
