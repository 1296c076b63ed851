#pragma once

#include <optional>
#include <vector>

#include "Classes/screens/tilemap/TmxMapOperations.h"
#include "cscommon/lookups/MapCellData.h"
#include "cscommon/tables/WorldTables.h"
#include "engine/Layer.h"

class UIWordLayer;

/// How a talk reports the monsters that leave during it: with its answer, or before it starts.
enum class RandomTalkEventType { WithAnswer = 1, Ahead = 2 };
/// What the last battle step of a talk leads to when it is won.
enum class RandomBattleType { None = 0, Plain = 1, Leaves = 2, Turns = 3 };

/// Plays a tile map's scripted talks: steps of the event table that the player's touches advance,
/// with speech bubbles, battles, figures that leave or turn into servants, and finished tasks.
class TalkEventLayer : public engine::Layer {
 public:
  /// `grid` is the map's as it opened: monsters beaten since still count as there.
  static TalkEventLayer* create(TmxMapOperations& map, const MapCellData& grid, int mapId) {
    return engine::create<TalkEventLayer>(map, grid, mapId);
  }
  bool init(TmxMapOperations& map, const MapCellData& grid, int mapId);

  bool isHaveEvent() const { return !m_rows.empty(); }
  /// Starts the talk made of these rows.
  void addEventSet(std::vector<EventElement> rows, int type);
  void nextStep();

 private:
  enum Step {
    Speech = 1,
    TurningBattle = 2,
    Leave = 3,
    PlainBattle = 4,
    LeavingBattle = 5,
    LeaveAhead = 6
  };

  void doCurrentStep();
  void intoBattle(RandomBattleType battle);
  void tick();
  void afterBattle();
  void endEvent();
  void completeTaskOf(const EventElement& row);
  /// The last row of that step number.
  std::optional<EventElement> rowOfStep(int step) const;
  std::optional<CellIndex> cellOf(int objectId) const;
  void stop();

  TmxMapOperations* m_map = nullptr;
  MapCellData m_grid;
  int m_mapId = 0;
  std::vector<EventElement> m_rows;
  EventElement m_current;
  int m_step = 0;
  int m_type = 0;
  RandomBattleType m_battle = RandomBattleType::None;
  int m_id1 = -1;
  int m_id2 = -1;
  bool m_battleAllowed = true;
  std::vector<int> m_monsters;
  UIWordLayer* m_bubble = nullptr;
  engine::TimerId m_tick = engine::TimerId::None;
};
