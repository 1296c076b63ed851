#pragma once

#include <vector>

#include "Classes/screens/tower/TowerListBase.h"

class TmxMapLayer;
class TrialTowerItemDetail;

/// The list of trial towers: each with its monsters, days, lock and level, entered onto its tile
/// map and reset with free or bought resets.
class TrialSelTowerLayerNew : public TowerListBase {
 public:
  static TrialSelTowerLayerNew* create() { return engine::create<TrialSelTowerLayerNew>(); }
  /// The list with a tower selected for a task: 0 picks one at random.
  static TrialSelTowerLayerNew* task_Call(int tower);
  bool init();

  /// Selects the tower.
  void setTrialLevel(int tower);

  /// For the tile map: the player left an unfinished level, or finished it.
  static void CallBackTmxMapCloseNew(TmxMapLayer* map);
  static void CallBackTmxMapResetNew(TmxMapLayer* map);

  /// The tower whose map was entered last, for the scroll back to it.
  static int lastEnteredTower() { return s_lastTower; }

 protected:
  Entry entryOf(int tower) const override;
  uint16_t sendReset(int tower) override;
  BuyType resetPurchase() const override { return BuyType::TrialTowerReset; }
  void refreshRow(int tower) override;

 private:
  void CreateTrialLevelLayer();
  void showLevel(TrialTowerItemDetail& row) const;
  void enterTower(int tower);
  /// Rows show their level and resets anew once the request is answered.
  void refreshWhenAnswered(int request);

  std::vector<TrialTowerItemDetail*> m_rows;
  static inline int s_lastTower = 0;
};
