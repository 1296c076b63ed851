#pragma once

#include <map>

#include "Classes/ui/kit/LayoutLayer.h"

class TmxMapLayer;

/// The Dan challenge: every Dan level with the rewards of its first map, and a roulette that draws
/// one of the chosen level's six maps. Once the server has set the drawn map out, its card leads
/// into the map. The cooldown and the day's challenges can be bought.
class RandomCheckPointLayer : public LayoutLayer {
 public:
  static RandomCheckPointLayer* create() { return engine::create<RandomCheckPointLayer>(); }
  bool init();

  /// Selects the level's row as a touch would; a level without a row selects nothing.
  void showDefaultSelection(int danLevel);

  /// The map was left unfinished, or finished: back to a new screen at the player's level.
  static void ZCCallBackTmxMapClose(TmxMapLayer*);
  static void ZCCallBackTmxMapReset(TmxMapLayer*);

 protected:
  void onEnter() override;

 private:
  struct Challenge {
    int mapId = -1;
    int lastMonster = -1;
    int monster = 0;
  };

  void addRow(int level);
  void select(int level);
  void showStatus();
  void startRoulette();
  void transfer();
  void buyChallenges();
  void clearCooldown();
  void showCard();
  void enterMap();
  bool closeIsOpaque() const;
  int cooldownLeft() const;

  std::map<int, Layout> m_rows;
  int m_selected = -1;
  bool m_selectionLocked = false;
  bool m_roulettePending = false;
  int m_slot = 0;
  bool m_mapPending = false;
  Challenge m_challenge;
};
