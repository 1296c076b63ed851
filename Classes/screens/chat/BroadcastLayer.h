#pragma once

#include "Classes/screens/chat/BoardNotice.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/LayoutLayer.h"

/// The announcement board: the server's current broadcasts, then the two fixed notices. The board
/// that greets a login leads on to the day's gifts, or else to the hub's guide.
class BroadcastLayer : public LayoutLayer {
 public:
  static BroadcastLayer* create(Screens::OpenedBy opener) {
    return engine::create<BroadcastLayer>(opener);
  }
  bool init(Screens::OpenedBy opener);

 private:
  void showbroadcast();
  void appendRow(const BoardNotice& notice, float gap);
  void leadOn();
};
