#pragma once

#include <vector>

#include "Classes/screens/tilemap/BuffDisplay.h"
#include "Classes/screens/tower/TowerListBase.h"

class TmxMapLayer;
class RandomTowerItemDetail;

/// The list of random towers: each with its opponents and the skills they lend, its lock, level
/// and resets, entered onto the tile map of its current level with the tower's buffs on the
/// line-up.
class RandomSelTowerLayer : public TowerListBase {
 public:
  static RandomSelTowerLayer* create() { return engine::create<RandomSelTowerLayer>(); }
  bool init();

  /// Scrolls the list to the pair of towers; 0 leaves it at the top.
  void setSelelctPos(int pair);

  /// For the tile map: the player left an unfinished tower, or finished it.
  static void RandomCallBackTmxMapCloseNew(TmxMapLayer* map);
  static void RandomCallBackTmxMapResetNew(TmxMapLayer* map);

  /// The tower whose map was entered last, for the scroll back to it.
  static int lastEnteredTower() { return s_lastTower; }

  /// The buffs that entering the tower gives the active line-up, as the map shows them.
  static AllBuffDisplay applyTowerBuffs(int tower);

 protected:
  Entry entryOf(int tower) const override;
  uint16_t sendReset(int tower) override;
  BuyType resetPurchase() const override { return BuyType::RandomTowerReset; }
  void refreshRow(int tower) override;

 private:
  void CreateTrialLevelLayer();
  void showLevel(RandomTowerItemDetail& row) const;
  void menuEnterEvent(int tower);

  std::vector<RandomTowerItemDetail*> m_rows;
  static inline int s_lastTower = 0;
};
