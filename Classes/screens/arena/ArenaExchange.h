#pragma once

#include <functional>
#include <vector>

#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/widgets/PagedGrid.h"

class LayoutLayer;

/// The arena screen's panel on which the arena score buys the platforms' items, a unit for each.
class ArenaExchange {
 public:
  /// `send` makes the exchange request for an entry and returns its number; `changed` is told at
  /// once whenever the selected entry or its count changes.
  void attach(LayoutLayer& screen, const Layout& panel, std::function<void(int entry)> send,
              std::function<void()> changed);

  void open();
  void close();
  /// Recounts every unit from the arena score.
  void recount();

  int selectedEntry() const { return m_entry; }
  /// What the score buys of the selected entry; 0 until the panel first opens.
  int count() const { return m_count; }

 private:
  PagedGrid::Cell makeUnit(size_t index);
  static void showUnits(const Layout& unit);
  void selectEntry(size_t index);
  void countEntry(int entry);
  void confirm();

  LayoutLayer* m_screen = nullptr;
  Layout m_panel;
  Layout m_blankUnit;
  std::vector<Layout> m_units;
  PagedGrid m_grid;
  std::function<void(int)> m_send;
  std::function<void()> m_changed;
  int m_entry = 0;
  int m_count = 0;
};
