#pragma once

#include <algorithm>

#include "Classes/ui/widgets/MylistView.h"

/// A view of a list that can also jump to one of its entries.
class UI_MyListView : public MylistView {
 public:
  using MylistView::MylistView;

  /// How far to scroll so that the entry stands second of the three that fit in the view.
  static constexpr float percentShowing(int index, int entryCount) {
    constexpr int kEntriesInView = 3;
    if (index < 1 || entryCount <= kEntriesInView) return 0;
    return std::min(100.0f * (index - 1) / (entryCount - kEntriesInView), 100.0f);
  }

  void setCurSelectedIndex(int index) const {
    m_list.jumpToPercent(percentShowing(index, static_cast<int>(m_list.rowCount())));
  }
};
