/*
 * Ties tab widgets to values and lights the one whose value is current.
 */
#include "Classes/ui/widgets/TabBar.h"

void TabBar::attach(const Layout& layout, std::span<const Tab> tabs,
                    std::function<void(int)> onChange) {
  m_onChange = std::move(onChange);
  m_tabs.clear();
  for (const Tab& tab : tabs) {
    m_tabs.emplace_back(&layout.get(tab.widget), tab.value);
    // Captures `this`, so the bar must stay in place while its tabs can be tapped.
    layout.onTap(tab.widget, [this, value = tab.value] {
      if (value == m_current) return;
      select(value);
      m_onChange(value);
    });
  }
  if (!tabs.empty()) select(tabs.front().value);
}

// A value that no tab has dims them all.
void TabBar::select(int value) {
  m_current = value;
  for (const auto& [widget, tabValue] : m_tabs) widget->setBright(tabValue == value);
}
