#pragma once

#include "Classes/ui/kit/Layout.h"

/// A reward cell: shows one item or one servant in a cell of a layout (theme/reward-cell.json).
class GoodTipServent {
 public:
  /// The cell is hidden until it is given something to show.
  static GoodTipServent create(Layout cell);

  /// Item 0 shows the cell empty.
  void creatGood(int itemId, int count) const;
  /// One servant, in the frame of that grade.
  void createServantGood(int heroId, int tone) const;
  /// A servant with the name of its grade in place of a count.
  void createHeroGood(int heroId, int tone) const;

 private:
  explicit GoodTipServent(Layout cell) : m_cell(std::move(cell)) {}

  void show(std::string_view name, std::string_view amount, std::string_view icon) const;
  void showServant(int heroId, std::string_view amount) const;
  void createServantHead(int tone) const;

  Layout m_cell;
};
