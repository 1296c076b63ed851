#pragma once

#include <vector>

#include "Classes/player/LogicServant.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/widgets/PagedGrid.h"

class ServantUpLevelUILayer;

/// Picks the servant to feed, of all the player owns; the feeding screen behind follows each tap.
class SelectServantUpLevelLayer : public LayoutLayer {
 public:
  static SelectServantUpLevelLayer* create(ServantUpLevelUILayer& owner) {
    return engine::create<SelectServantUpLevelLayer>(owner);
  }
  bool init(ServantUpLevelUILayer& owner);

  /// The higher grade, then the higher level.
  static bool cmp(const LogicServant& a, const LogicServant& b);

 private:
  void leave(bool keep);

  ServantUpLevelUILayer* m_owner = nullptr;
  std::vector<LogicServant> m_servants;
  PagedGrid m_grid;
};
