/*
 * Indexes the map table, so that callers can ask what stands in a cell and which map is a given
 * tower level. A rebuild first reads the map files and stores their objects by map id, then sorts
 * the maps into the two tower grids, but only if each file could be parsed. Lookups by map share
 * one helper that gives empty lists for an unknown id, so they need no check of their own. A
 * reference to a tower level points into its grid and must not be kept across a rebuild.
 */
#include "cscommon/lookups/CellMapTableUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <string>

#include "cscommon/base/Host.h"
#include "cscommon/lookups/Places.h"

namespace {

constexpr int kTrialTowerType = 1;
constexpr int kRandomTowerType = 3;

// The lower bound keeps the index, which is the number minus one, from going negative; the upper
// one limits how far a stray row can grow a grid.
bool isPlace(int number) { return number >= 1 && number <= kHighestPlace; }

CellMapTableUtil::TowerGrid towersOfType(int type) {
  CellMapTableUtil::TowerGrid towers;
  for (const CellMapElement& map : CellMapTable::instance()->getAllCellMapElement()) {
    if (map.TYPE != type || !isPlace(map.CHAPTER) || !isPlace(map.POINT)) continue;
    // Chapter 2, point 3 lands in towers[1][2]. A later row for the same place replaces the
    // earlier one.
    growTo(growTo(towers, map.CHAPTER - 1), map.POINT - 1) = map;
  }
  return towers;
}

const CellMapElement& levelOf(const CellMapTableUtil::TowerGrid& towers, int chapter, int point) {
  if (chapter < 1 || chapter > std::ssize(towers)) return CellMapTable::defaultRow();
  const std::vector<CellMapElement>& levels = towers[chapter - 1];
  if (point < 1 || point > std::ssize(levels)) return CellMapTable::defaultRow();
  return levels[point - 1];
}

int positionOfCell(const std::vector<MapObject>& objects, int col, int row) {
  // The first match wins when two objects share a cell.
  const auto found = std::ranges::find_if(
      objects, [&](const MapObject& object) { return object.col == col && object.row == row; });
  return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
}

std::optional<MapObject> objectAt(const std::vector<MapObject>& objects, int index) {
  if (index < 0 || index >= std::ssize(objects)) return std::nullopt;
  return objects[index];
}

}  // namespace

bool CellMapTableUtil::initialize() {
  const bool complete = readMapMonsterInfo();
  // Assigned on failure too, so that no towers of an earlier run remain.
  m_trialTowers = complete ? towersOfType(kTrialTowerType) : TowerGrid();
  m_randomTowers = complete ? towersOfType(kRandomTowerType) : TowerGrid();
  m_isComplete = complete;
  return complete;
}

bool CellMapTableUtil::readMapMonsterInfo() {
  m_objects.clear();
  // Many levels share a map file; each file is read once.
  std::map<std::string, MapObjects, std::less<>> byFile;
  for (const CellMapElement& map : CellMapTable::instance()->getAllCellMapElement()) {
    auto known = byFile.find(map.NAME);
    if (known == byFile.end()) {
      const std::string file(map.NAME);
      // A file that cannot be read goes to the parser as empty text, so one check below serves
      // both cases.
      auto objects = parseMapObjects(cscommon::host().readFile(file).value_or(""));
      if (!objects) {
        cscommon::host().logError(
            fmt::format("map {} ({}) is missing or damaged: no tower can open", map.ID, map.NAME));
        // Maps stored before this one stay in m_objects and can still be looked up.
        return false;
      }
      known = byFile.emplace(file, std::move(*objects)).first;
    }
    // Copied rather than moved, because a later map with the same NAME takes it from byFile again.
    m_objects[map.ID] = known->second;
  }
  return true;
}

int CellMapTableUtil::getCellMonsterIndex(int map, int col, int row) const {
  return positionOfCell(objectsOf(map).monsters, col, row);
}

MonsterIndex CellMapTableUtil::getMapMonsterCellIndex(int map, int index) const {
  return objectAt(objectsOf(map).monsters, index).value_or(MonsterIndex());
}

int CellMapTableUtil::getMapMonsterSize(int map) const {
  return static_cast<int>(objectsOf(map).monsters.size());
}

const MonsterGroupElement& CellMapTableUtil::getMapMonsterInfo(int map, int index) const {
  const std::optional<MapObject> monster = objectAt(objectsOf(map).monsters, index);
  return monster ? MonsterGroupTable::instance()->getMonsterGroupElement(monster->id)
                 : MonsterGroupTable::defaultRow();
}

int CellMapTableUtil::getCellRandomEventIndex(int map, int col, int row) const {
  return positionOfCell(objectsOf(map).randomEvents, col, row);
}

RandomEventIndex CellMapTableUtil::getMapRandomEventCellIndex(int map, int index) const {
  return objectAt(objectsOf(map).randomEvents, index).value_or(RandomEventIndex());
}

const CellMapElement& CellMapTableUtil::getTrialMapInfo(int chapter, int point) const {
  return levelOf(m_trialTowers, chapter, point);
}

const CellMapElement& CellMapTableUtil::getRandomMapInfo(int chapter, int point) const {
  return levelOf(m_randomTowers, chapter, point);
}

const MapObjects& CellMapTableUtil::objectsOf(int map) const {
  // Static, because the returned reference must outlive the call.
  static const MapObjects none;
  const auto found = m_objects.find(map);
  return found == m_objects.end() ? none : found->second;
}
