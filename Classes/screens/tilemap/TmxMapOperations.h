#pragma once

#include <vector>

#include "cscommon/lookups/MapCellData.h"
#include "cscommon/tables/WorldTables.h"
#include "engine/Geometry.h"

class TowerBattleLayer;

/// What the tile map's companions (its talk events, and the prompts and panels of random maps)
/// ask of the map, so that none of them includes the screen. On a normal map the task panel and
/// the menu's back button do not exist, and the operations on them do nothing.
class TmxMapOperations {
 public:
  /// The avatar's place on the stage.
  virtual engine::Vec2 getPlayerLocation() const = 0;
  /// The centre of a cell on the stage.
  virtual engine::Vec2 mapIndexToScreenPos(CellIndex cell) const = 0;
  /// Starts the battle against the monster of the cell; false when none started.
  virtual bool playerBattle(CellIndex cell) = 0;
  /// The open battle host, or null.
  virtual TowerBattleLayer* getBattleField() const = 0;
  /// Takes the finished battle down and goes on walking.
  virtual void switchBack() = 0;

  /// The figure of the object leaves its cell; unless silent, the server is told of the monster.
  virtual void SetMonsterDisappear(int objectId, bool silent) = 0;
  /// The figure of the object turns into the servant's model, or leaves for an unknown servant.
  virtual void changeImage(int objectId, int heroId) = 0;
  /// A talk or a prompt has ended.
  virtual void setTalkEventAnswer(bool success, int type, const std::vector<int>& monsters) = 0;
  /// Tells the server of monsters that left without a battle; -1 entries are skipped.
  virtual void keepAllNotKillMonster(const std::vector<int>& monsters) = 0;
  /// Tasks count from 1.
  virtual void completeTask(int task) = 0;
  /// Enables the random map's back button again.
  virtual void activateButtun() = 0;
  /// Moves the avatar to the cell that the event names.
  virtual void randomDelivery(const MapeventElement& row) = 0;
  /// Ends the map as finished.
  virtual void clearanceMakeSure() = 0;
  /// Slides the task panel out again.
  virtual void closeTaskList() = 0;

 protected:
  ~TmxMapOperations() = default;
};
