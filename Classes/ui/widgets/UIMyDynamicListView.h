#pragma once

#include <functional>

#include "engine/widgets/ListView.h"

/// Appends rows from a list's template, a few each time the list is scrolled to its far end, until
/// no more are needed. It is a child of the list, and so lives as long.
class UIMyDynamicListView : public engine::Node {
 public:
  static UIMyDynamicListView* createExpendDynamicListView() {
    return engine::make<UIMyDynamicListView>();
  }
  /// `onRowAdded` fills each new row.
  void init(engine::ListView& list, std::function<void(engine::Widget& row)> onRowAdded);

  int getAddCount() const { return m_addCount; }
  void setAddCount(int rowsAtATime) { m_addCount = rowsAtATime; }
  int getItemNeedDynamicCount() const { return m_needed; }
  void setItemNeedDynamicCount(int rows) { m_needed = rows; }

 private:
  void addRows(engine::ListView& list);

  std::function<void(engine::Widget&)> m_onRowAdded;
  int m_addCount = 0;
  int m_needed = 0;
};
