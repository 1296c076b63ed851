#pragma once

#include <map>
#include <vector>

#include "cscommon/base/NonCopyable.h"
#include "cscommon/lookups/Lookup.h"
#include "cscommon/lookups/MapObjects.h"
#include "cscommon/tables/WorldTables.h"

/// The index of the tile maps: which cells hold monsters and random events, and which map is which
/// level of which tower.
class CellMapTableUtil : public Lookup<CellMapTableUtil>, private qo::NonCopyable {
 public:
  /// Maps by tower and level, both from 0, with default rows in the gaps.
  using TowerGrid = std::vector<std::vector<CellMapElement>>;

  CellMapTableUtil() { initialize(); }
  /// False when a map file is unfit. Both tower grids are then empty.
  bool initialize();
  /// What the last `initialize` returned.
  bool isComplete() const { return m_isComplete; }
  /// Reads the map files in key order, and stops at the first that is unfit, which it logs.
  bool readMapMonsterInfo();

  /// The position in the map's list of the monster in that cell, or -1.
  int getCellMonsterIndex(int map, int col, int row) const;
  /// All zeros for a position outside the list.
  MonsterIndex getMapMonsterCellIndex(int map, int index) const;
  int getMapMonsterSize(int map) const;
  /// The default row for a position outside the list.
  const MonsterGroupElement& getMapMonsterInfo(int map, int index) const;

  int getCellRandomEventIndex(int map, int col, int row) const;
  RandomEventIndex getMapRandomEventCellIndex(int map, int index) const;

  /// The map of a tower's level, both counted from 1, or the default row.
  const CellMapElement& getTrialMapInfo(int chapter, int point) const;
  const CellMapElement& getRandomMapInfo(int chapter, int point) const;
  const TowerGrid& getAllTrialMapInfo() const { return m_trialTowers; }
  const TowerGrid& getAllRandomMapInfo() const { return m_randomTowers; }

 private:
  const MapObjects& objectsOf(int map) const;

  bool m_isComplete = false;
  std::map<int, MapObjects> m_objects;
  TowerGrid m_trialTowers;
  TowerGrid m_randomTowers;
};
