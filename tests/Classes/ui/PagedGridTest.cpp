/*
 * Checks how a paged grid makes its cells page by page, keeps one of them marked and turns a
 * list's tag into a column count. The fixture attaches the grid to the list once; fill() then
 * hands it a factory, and m_cells keeps the cells in the order in which the grid asks for them.
 * Marks and taps are read back by that index.
 */
#include "Classes/ui/widgets/PagedGrid.h"

#include "engine/widgets/TouchGroup.h"
#include "tests/engine/TestStage.h"

using namespace engine;

namespace {

class Grid : public testing::Test, protected TestStage {
 protected:
  Grid() {
    m_list->setSize({300, 150});
    m_grid.attach(*m_list, {.across = 3, .linesPerPage = 2, .cell = {100, 100}},
                  [this](size_t index) { m_taps.push_back(index); });
  }

  void fill(size_t count) {
    m_cells.clear();
    m_grid.fill(count, [this](size_t) {
      Panel* cell = m_cells.emplace_back(Panel::create({80, 80}));
      // The node added here is the cell's first child, which marked() relies on when it reads
      // children()[0].
      return PagedGrid::Cell{cell, cell, add(Node::create(), *cell)};
    });
  }

  std::vector<size_t> marked() const {
    std::vector<size_t> indexes;
    for (size_t index = 0; index < m_cells.size(); ++index) {
      if (m_cells[index]->children()[0]->isVisible()) indexes.push_back(index);
    }
    return indexes;
  }

  ListView* m_list = add(make<ListView>(), *add(TouchGroup::create()));
  PagedGrid m_grid;
  std::vector<Panel*> m_cells;
  std::vector<size_t> m_taps;
};

TEST_F(Grid, OneCellIsMarkedWhicheverPageItLiesOn) {
  fill(13);
  EXPECT_EQ(m_cells.size(), 6);
  tap(*m_cells[1]);
  EXPECT_EQ(marked(), std::vector<size_t>{1});

  // A page holds 3 x 2 = 6 cells, so revealing index 7 makes the second page and brings the count
  // to 12.
  m_grid.select(7);
  m_grid.reveal(7);
  EXPECT_EQ(m_cells.size(), 12);
  EXPECT_EQ(marked(), std::vector<size_t>{7});
  tap(*m_cells[8]);
  EXPECT_EQ(m_taps, (std::vector<size_t>{1, 8}));

  // Index 12 starts the third page in column 12 % 3 = 0, the same as cell 0.
  m_grid.reveal(12);
  EXPECT_EQ(m_cells.at(12)->worldFrame().left(), m_cells[0]->worldFrame().left());
}

TEST_F(Grid, AnEmptyGridHasNoSelection) {
  fill(2);
  m_grid.select(0);
  fill(0);
  EXPECT_FALSE(m_grid.selected());
  m_grid.select(0);
  m_grid.reveal(0);
  EXPECT_FALSE(m_grid.selected());
}

TEST_F(Grid, ATagBelowOneMeansFourColumns) {
  for (const auto& [tag, columns] : {std::pair{-1, 4}, {0, 4}, {1, 1}}) {
    m_list->setTag(tag);
    EXPECT_EQ(PagedGrid::columnsOf(*m_list), columns);
  }
}

}  // namespace
