#pragma once

#include <string_view>

#include "cscommon/battle/BattleState.h"
#include "engine/Layer.h"

class BattleFieldLayer;
class BattleResultWindow;

/// Hosts one battle started on a tile map: runs the scene, reports a victory through the module of
/// the feature that opened the map, waits for the prize and shows the result. The map polls
/// `isFinished` and then takes it down.
class TowerBattleLayer : public engine::Layer {
 public:
  /// The Dan challenge's tower index.
  static constexpr int kDanChallenge = -2;

  enum class Phase { Fighting = 0, AwaitingPrize = 1, ShowingResult = 2, Finished = 3 };

  /// `monster` is the map's number of the monster, or the monster group of an event's battle;
  /// `scene` the battle's background picture.
  static TowerBattleLayer* create(const BattleState& state, int towerIndex, int level, int monster,
                                  std::string_view scene) {
    return engine::create<TowerBattleLayer>(state, towerIndex, level, monster, scene);
  }
  bool init(const BattleState& state, int towerIndex, int level, int monster,
            std::string_view scene);

  bool isFinished() const { return m_phase == Phase::Finished; }
  bool isWin() const { return m_win; }
  Phase phase() const { return m_phase; }

  /// The result window's quit.
  void menuEndEvent();

 private:
  void update(float seconds);
  void finishBattle();
  void reportVictory();
  void awaitPrize(float seconds);
  bool popPrize(PBBattlePrizeWraper& prize) const;
  void showResult(BattleResultWindow* window);

  BattleFieldLayer* m_field = nullptr;
  BattleState m_state;
  int m_towerIndex = 0;
  int m_level = 0;
  int m_monster = 0;
  Phase m_phase = Phase::Fighting;
  bool m_win = false;
  uint16_t m_report = 0;
  float m_secondsSinceAnswer = 0;
};
