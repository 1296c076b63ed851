/*
 * Lays out numbered cells in the lines of a list and keeps at most one of them selected. fill()
 * stores the count and the cell maker and starts building page by page; reveal() builds further
 * lines ahead when it needs them. Both go through makeLine() and makeSlot(), which must run in
 * index order because each cell's mark is appended to m_marks. attach() has to come before them,
 * since it sets the list and the shape.
 */
#include "Classes/ui/widgets/PagedGrid.h"

#include <algorithm>

#include "Classes/ui/kit/Paging.h"
#include "Classes/ui/kit/UIUtil.h"

using namespace engine;

namespace {

constexpr size_t kDefaultColumns = 4;

}  // namespace

size_t PagedGrid::columnsOf(const ListView& list) {
  return list.tag() < 1 ? kDefaultColumns : static_cast<size_t>(list.tag());
}

void PagedGrid::attach(ListView& list, Shape shape, std::function<void(size_t)> onTap) {
  m_list = &list;
  m_shape = shape;
  m_onTap = std::move(onTap);
}

void PagedGrid::fill(size_t count, std::function<Cell(size_t)> makeCell) {
  m_count = count;
  m_makeCell = std::move(makeCell);
  m_marks.clear();
  m_selected.reset();
  fillPageByPage(*m_list, lineCount(), m_shape.linesPerPage,
                 [this](size_t line) { return makeLine(line); });
}

void PagedGrid::select(size_t index) {
  // An index past the end clears the selection. Cells not built yet have no entry in m_marks;
  // makeSlot() reads m_selected when their turn comes.
  m_selected = index < m_count ? std::optional(index) : std::nullopt;
  for (size_t cell = 0; cell < m_marks.size(); ++cell) {
    if (m_marks[cell]) m_marks[cell]->setVisible(cell == index);
  }
}

void PagedGrid::reveal(size_t index) {
  if (index >= m_count) return;
  const size_t line = index / m_shape.across;
  const size_t endOfPage = (line / m_shape.linesPerPage + 1) * m_shape.linesPerPage;
  while (m_list->rowCount() < std::min(endOfPage, lineCount())) {
    m_list->append(makeLine(m_list->rowCount()));
  }
  m_list->reveal(*m_list->row(line));
}

Widget* PagedGrid::makeLine(size_t line) {
  // As long as a full line, so that a short last one starts where the others do.
  const auto across = static_cast<float>(m_shape.across);
  Arrangement arrangement;
  if (m_list->direction() == Direction::Vertical) {
    arrangement.size = {m_shape.cell.width * across, m_shape.cell.height};
  } else {
    arrangement.kind = Arrangement::Kind::Column;
    arrangement.size = {m_shape.cell.width, m_shape.cell.height * across};
  }
  Stack* stack = Stack::create(arrangement);
  const size_t first = line * m_shape.across;
  for (size_t index = first; index < std::min(first + m_shape.across, m_count); ++index) {
    stack->addChild(makeSlot(index));
  }
  return stack;
}

Widget* PagedGrid::makeSlot(size_t index) {
  const Cell cell = m_makeCell(index);
  // Null marks are stored as well, so that positions in m_marks stay equal to cell indexes.
  m_marks.push_back(cell.mark);
  if (cell.mark) cell.mark->setVisible(index == m_selected);
  UIUtil::onClick(*cell.touchArea, [this, index] {
    select(index);
    if (m_onTap) m_onTap(index);
  });

  Panel* slot = Panel::create(m_shape.cell);
  // Moves the root by the distance between the two centres, which centres it whatever its anchor
  // is.
  cell.root->setPosition(cell.root->position() + m_shape.cell.center() -
                         cell.root->frame().center());
  slot->addChild(cell.root);
  return slot;
}
