#pragma once

#include <vector>

/// A cell of a tile map: x is the column from the left, y the row from the top.
struct CellIndex {
  int x = 0;
  int y = 0;

  bool operator==(const CellIndex&) const = default;
};

/// What stands in a cell. The numbers are the classes of the map's objects.
enum class CellType : int { Nothing = 0, Monster = 1, Teleport = 2, RandomEvent = 1200000 };

struct MapCell {
  int x = 0;
  int y = 0;
  CellType type = CellType::Nothing;
  /// The object's id from the map file, -1 for none. It means nothing in a cell of no type.
  int id = -1;
  /// Set while the map file is read, never cleared.
  bool blocked = false;
};

/// The logical grid of one tile map: what stands in each cell and where the avatar can walk. It
/// knows nothing of pixels or of the nodes that show the cells.
class MapCellData {
 public:
  /// Every cell empty and open.
  void reset(int columns, int rows);

  int columns() const { return static_cast<int>(m_columns.size()); }
  int rows() const { return m_columns.empty() ? 0 : static_cast<int>(m_columns.front().size()); }
  bool contains(CellIndex cell) const {
    return cell.x >= 0 && cell.x < columns() && cell.y >= 0 && cell.y < rows();
  }

  /// The cell must lie on the grid (`contains`).
  MapCell& getCell(int x, int y) { return m_columns.at(x).at(y); }
  const MapCell& getCell(int x, int y) const { return m_columns.at(x).at(y); }
  MapCell& getCell(CellIndex cell) { return getCell(cell.x, cell.y); }

  bool isHasspeciallyId(int id) const;
  /// The first cell, column by column and top to bottom in each, that holds the id; test
  /// `isHasspeciallyId` first.
  CellIndex getIndexfromId(int id) const;

  /// The cells from `from` to `to`, both included, each beside the next; empty when `to` cannot be
  /// reached. `from` must lie on the grid and is used even when it is blocked; `to` may lie
  /// anywhere. A cell's step count is fixed when it is first reached, so the route need not be the
  /// shortest.
  std::vector<CellIndex> findRoute(CellIndex from, CellIndex to) const;

  /// Whether a monster or a teleport, or only a monster, can be reached from the cell, the cell
  /// itself included. Nothing can be reached from a blocked cell.
  bool isHasMonsterOrTeleportInArea(CellIndex from) const;
  bool isHasMonsterInArea(CellIndex from) const;

 private:
  template <typename Sought>
  bool canReach(CellIndex from, Sought isSought) const;
  /// The neighbours of a cell on the grid, in the order left, right, up, down.
  template <typename Visit>
  void forNeighbours(CellIndex cell, Visit visit) const;

  /// Column-major: cell (x, y) is element y of column x.
  std::vector<std::vector<MapCell>> m_columns;
};
