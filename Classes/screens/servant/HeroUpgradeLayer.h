#pragma once

#include <vector>

#include "Classes/framework/CallbackListener.h"
#include "Classes/screens/servant/HeroPanel.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/widgets/PagedGrid.h"

class BusyOverlay;
class GrowthEffect;

/// Raises a servant to its next grade, for four kinds of items and a twin: a servant of the same
/// type and grade.
class HeroUpgradeLayer : public LayoutLayer {
 public:
  static HeroUpgradeLayer* create(int servantIndex, CallbackListener onClosed = {}) {
    return engine::create<HeroUpgradeLayer>(servantIndex, std::move(onClosed));
  }
  bool init(int servantIndex, CallbackListener onClosed);

 private:
  using Servant = PBPlayerServantCoreWraper;

  Servant servant() const;
  /// Lists the servants anew from the player state, and shows the current one.
  void refresh();
  void setSelectIndex(int packIndex);

  void showServant();
  void showRequirements(const Servant& servant);
  void showGrowthRates(const Servant& servant);
  void clearGradePanel();
  void showFinger(bool show);

  void pickTwin();
  void setTwin(int packIndex, std::string_view picture);
  void showSourcesOf(size_t material);
  void advance();

  HeroPanel m_heroPanel;
  PagedGrid m_grid;
  GrowthEffect* m_effect = nullptr;
  BusyOverlay* m_busy = nullptr;
  std::vector<servantInfo> m_entries;
  int m_servantIndex = Roster::kNobody;
  int m_twinIndex = Roster::kNobody;
};
