#pragma once

#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/LayoutLayer.h"

/// A board of daily gifts, which the menu opens and which may also greet a login.
class GreetingBoard : public LayoutLayer {
 protected:
  /// Removes the board. One that greeted a login hands back to the hub, whose guide then goes on.
  void leave();

  Screens::OpenedBy m_opener = Screens::OpenedBy::Menu;
};
