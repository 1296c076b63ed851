#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/widgets/ListView.h"

/// Lays cells out in a list, builds them a page at a time as the list is pulled past its end, and
/// keeps one of them selected. It is a member of the screen that holds the list.
class PagedGrid {
 public:
  struct Shape {
    /// The cells side by side across the list's direction.
    size_t across = 1;
    /// How many such lines a page has.
    size_t linesPerPage = 1;
    engine::Size cell;
  };

  struct Cell {
    engine::Widget* root = nullptr;
    engine::Widget* touchArea = nullptr;
    /// Shown while the cell is the selected one; may be null.
    engine::Node* mark = nullptr;
  };

  PagedGrid() = default;
  PagedGrid(const PagedGrid&) = delete;
  PagedGrid& operator=(const PagedGrid&) = delete;

  /// The columns that a layout asks for by its list's tag: four for a tag below 1.
  static size_t columnsOf(const engine::ListView& list);

  /// A tap selects its cell and then calls `onTap`, also when the cell was selected already.
  void attach(engine::ListView& list, Shape shape, std::function<void(size_t index)> onTap);
  /// Starts again with the first page of `count` cells, none of them selected.
  void fill(size_t count, std::function<Cell(size_t index)> makeCell);

  /// Moves the mark without calling the handler. An index past the end selects nothing.
  void select(size_t index);
  std::optional<size_t> selected() const { return m_selected; }
  /// Builds the pages up to that cell and scrolls it into view.
  void reveal(size_t index);

 private:
  engine::Widget* makeLine(size_t line);
  engine::Widget* makeSlot(size_t index);
  size_t lineCount() const { return (m_count + m_shape.across - 1) / m_shape.across; }

  engine::ListView* m_list = nullptr;
  Shape m_shape;
  std::function<void(size_t)> m_onTap;
  std::function<Cell(size_t)> m_makeCell;
  size_t m_count = 0;
  /// Of the cells built so far.
  std::vector<engine::Node*> m_marks;
  std::optional<size_t> m_selected;
};
