#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "Classes/ui/kit/Layout.h"

/// A row of tabs of which the current one is bright. It is a member of the screen that holds them.
class TabBar {
 public:
  struct Tab {
    std::string_view widget;
    /// What the tab stands for: a job, a page, a category.
    int value = 0;
  };

  TabBar() = default;
  TabBar(const TabBar&) = delete;
  TabBar& operator=(const TabBar&) = delete;

  /// The first tab starts as the current one. A tap on another makes it current and then calls
  /// `onChange`; a tap on the current one does nothing.
  void attach(const Layout& layout, std::span<const Tab> tabs,
              std::function<void(int value)> onChange);

  /// Does not call the handler.
  void select(int value);
  int current() const { return m_current; }

 private:
  std::vector<std::pair<engine::Widget*, int>> m_tabs;
  std::function<void(int)> m_onChange;
  int m_current = 0;
};
