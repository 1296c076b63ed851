#pragma once

#include "engine/widgets/ListView.h"

/// A view of a list through which a screen keeps its scroll position over a rebuild.
class MylistView {
 public:
  explicit MylistView(engine::ListView& list) : m_list(list) {}

  engine::Vec2 getPositionOfContainer() const { return m_list.innerPosition(); }
  void setPositionOfContainer(engine::Vec2 position) const { m_list.setInnerPosition(position); }

 protected:
  engine::ListView& m_list;
};
