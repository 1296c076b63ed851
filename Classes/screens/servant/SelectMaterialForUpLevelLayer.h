#pragma once

#include <vector>

#include "Classes/player/LogicServant.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/widgets/PagedGrid.h"

class SelectMaterialForUpLevelWidget;
class ServantUpLevelUILayer;

/// Picks up to eight servants to feed to the target, of those that may be fed. It starts with none
/// chosen, and its OK hands the choice to the feeding screen.
class SelectMaterialForUpLevelLayer : public LayoutLayer {
 public:
  static SelectMaterialForUpLevelLayer* create(ServantUpLevelUILayer& owner) {
    return engine::create<SelectMaterialForUpLevelLayer>(owner);
  }
  bool init(ServantUpLevelUILayer& owner);

  /// The lower grade first.
  static bool cmp(const LogicServant& a, const LogicServant& b);

 private:
  void toggle(size_t index);
  void apply();
  void leave();

  ServantUpLevelUILayer* m_owner = nullptr;
  std::vector<LogicServant> m_servants;
  /// By list position; null until its page is built.
  std::vector<SelectMaterialForUpLevelWidget*> m_cells;
  size_t m_chosen = 0;
  PagedGrid m_grid;
};
