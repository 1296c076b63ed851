#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Classes/screens/tilemap/MapGeometry.h"
#include "Classes/screens/tilemap/MapMode.h"
#include "Classes/screens/tilemap/TmxMapOperations.h"
#include "cscommon/battle/BattleState.h"
#include "cscommon/lookups/MapCellData.h"
#include "cscommon/tables/WorldTables.h"
#include "engine/Layer.h"

namespace engine {
class Armature;
class Label;
class Sprite;
class Texture;
class TileMap;
struct MapObject;
}  // namespace engine

class CCMenuItemSpriteSimple;
class LayoutLayer;
class RandomBuffLayer;
class RandomTaskLayer;
class TalkEventLayer;
class TmxMapPlayerLayer;

/// The screen on which the player walks an avatar over a tile map: a touch sends it along a route,
/// monsters start battles, teleports lead on, a fog clears around it, and the map ends when nothing
/// is left to fight. It never leaves by itself: it calls one of the two callbacks of its opener.
class TmxMapLayer : public engine::Layer, public TmxMapOperations {
 public:
  /// Opens the next screen.
  using Callback = std::function<void(TmxMapLayer*)>;

  /// `towerIndex` is the random or trial tower's place in the player's list, or -2 for the Dan
  /// challenge. A monster whose bit `killedMonsterMask` holds is not placed. `startMonsterIndex`
  /// -1 starts on the map's start cell, otherwise on that monster's. `close` is called when the
  /// player leaves an unfinished map, `reset` when it is finished. Null when the map's row or file
  /// is unfit.
  static TmxMapLayer* create(int towerIndex, unsigned cellMapId, int64_t killedMonsterMask,
                             int startMonsterIndex, Callback close, Callback reset,
                             UseRuneType mode, AllBuffDisplay buffs) {
    return engine::create<TmxMapLayer>(towerIndex, cellMapId, killedMonsterMask, startMonsterIndex,
                                       std::move(close), std::move(reset), mode, std::move(buffs));
  }
  bool init(int towerIndex, unsigned cellMapId, int64_t killedMonsterMask, int startMonsterIndex,
            Callback close, Callback reset, UseRuneType mode, AllBuffDisplay buffs);

  int getTowerIndex() const { return m_towerIndex; }
  int mapId() const { return m_row.ID; }
  UseRuneType mode() const { return m_mode; }
  bool isRandomMap() const { return m_random; }
  bool isCleared() const { return m_cleared; }
  const MapCellData& grid() const { return m_grid; }
  CellIndex currentCell() const { return m_current; }

  engine::Vec2 mapIndexToMapPos(CellIndex cell) const;
  CellIndex mapPosToMapIndex(engine::Vec2 position) const;
  CellIndex screenPosToMapIndex(engine::Vec2 point) const;
  /// The cell of the monster whose figure the point touches, else the cell under the point.
  CellIndex touchedCell(engine::Vec2 point) const;
  /// Keeps the avatar in the middle of the stage, as far as the map reaches.
  void repositionMap();

  // What the companions ask of the map.
  engine::Vec2 getPlayerLocation() const override;
  engine::Vec2 mapIndexToScreenPos(CellIndex cell) const override;
  bool playerBattle(CellIndex cell) override;
  TowerBattleLayer* getBattleField() const override { return m_battle; }
  void switchBack() override;
  void SetMonsterDisappear(int objectId, bool silent) override;
  void changeImage(int objectId, int heroId) override;
  void setTalkEventAnswer(bool success, int type, const std::vector<int>& monsters) override;
  void keepAllNotKillMonster(const std::vector<int>& monsters) override;
  void completeTask(int task) override;
  void activateButtun() override;
  void randomDelivery(const MapeventElement& row) override;
  void clearanceMakeSure() override;
  void closeTaskList() override;

  /// A draw from a to a + n - 1. The generator is seeded anew with the clock's whole seconds at
  /// every draw, so draws within one second repeat.
  static int getRandomNumber(int a, int n);
  /// The clock of the draws, in seconds; the game's clock unless a test sets one (none: the
  /// game's).
  static void setRandomClock(std::function<long()> clock);

  /// Shows "map N" for the level index; other values leave the caption as it is.
  void addCheckpointTips(int level);
  /// Slides the task panel in.
  void oPenTaskList();

  /// The level index that the requests carry.
  int levelIndex() const { return m_row.POINT - 1; }

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  bool buildMap(int64_t killedMonsterMask);
  void readMapLayer(std::string_view name);
  void readObjLayer(int64_t killedMonsterMask);
  void placeTeleport(const engine::MapObject& object, CellIndex cell, int id);
  void placeMonster(const engine::MapObject& object, CellIndex cell, int id, int64_t mask);
  void placeRandomEvent(CellIndex cell, int id);
  void addCellNode(CellIndex cell, engine::Node* node, engine::Vec2 position, int z);
  void removeCellNode(CellIndex cell);
  std::optional<CellIndex> startCell(int startMonsterIndex) const;
  void buildCaption();
  void addHeader();
  void addBackButton();

  void initRandomMap();
  void randomEvent(int objectId, CellIndex cell);
  void PromptRandomEvent(const MapeventElement& row, CellIndex cell, int kind);
  void disposableEvent(const MapeventElement& row, CellIndex cell, int type);
  void judgeClearanceEvent();
  void menuEventRandomBack();
  void keepTriggerEvent(CellIndex cell);
  void setBackEnabled(bool enabled);
  /// The header and the panels stay out of the battle's way: the header is wider than the stage.
  void showOverlays(bool shown);

  void createFogOfWar();
  void clearFog();
  void tick();
  void applyTeleport(CellIndex cell);
  void moveAvatarTo(CellIndex cell);
  /// Stops the avatar where it is, and takes the target ring off the map.
  void stopWalk();
  void callbackBuyTip(engine::Node* sender);
  void switchToBattleField(const BattleState& state, int level, int monster);
  void notifyResetGame();
  void menuEventClose();
  void stepBack();

  int m_towerIndex = 0;
  UseRuneType m_mode = UseRuneType::TrialTower;
  Callback m_close;
  Callback m_reset;
  AllBuffDisplay m_buffs;
  CellMapElement m_row;
  bool m_random = false;
  /// On random maps: the first event row of each object id.
  std::map<int, MapeventElement> m_eventOfObject;

  MapCellData m_grid;
  /// The nodes shown on the cells, in the grid's order; the map node owns them.
  std::vector<engine::Node*> m_cellNodes;
  engine::Node* m_mapNode = nullptr;
  engine::TileMap* m_tileMap = nullptr;
  MapGeometry::OffsetBounds m_bounds;
  CellIndex m_current;
  CellIndex m_previous;

  bool m_teleportLatch = true;
  bool m_inputLocked = false;
  bool m_paused = false;
  bool m_eventBusy = false;
  bool m_promptOpen = false;
  bool m_cleared = false;

  TowerBattleLayer* m_battle = nullptr;
  TmxMapPlayerLayer* m_avatar = nullptr;
  TalkEventLayer* m_talk = nullptr;
  engine::Label* m_caption = nullptr;
  engine::Node* m_header = nullptr;
  engine::Armature* m_marker = nullptr;
  CCMenuItemSpriteSimple* m_backButton = nullptr;
  // A random map's panels and menu.
  RandomTaskLayer* m_taskLayer = nullptr;
  RandomBuffLayer* m_buffLayer = nullptr;
  LayoutLayer* m_menu = nullptr;
  LayoutLayer* m_mapNumber = nullptr;
  MapeventElement m_eventRow;
  /// The map is left for the tower's next level, whose map keeps the line-up's buffs.
  bool m_toNextLevel = false;
  bool m_backEnabled = true;
  std::optional<MapGeometry::FogOfWar> m_fog;
  std::shared_ptr<engine::Texture> m_fogTexture;
  engine::TimerId m_tick = engine::TimerId::None;
};
