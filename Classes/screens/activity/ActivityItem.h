#pragma once

#include <string_view>

#include "Classes/ui/kit/Layout.h"

/// One tab of the activities panel: the picture of its activity on a button that carries its type.
class ActivityItem {
 public:
  static ActivityItem create(int type);

  engine::Widget& root() const { return m_layout.root(); }
  engine::Button& getActivityBtn() const { return m_layout.button("dybtn_event"); }
  /// Shows the picture, if the layout has a place for it.
  void setActivityNameImg(std::string_view file) const;
  /// The button's focused look.
  void setSelcted(bool selected) const { getActivityBtn().setBright(selected); }
  int getTypeId() const { return m_type; }

 private:
  ActivityItem(Layout layout, int type) : m_layout(std::move(layout)), m_type(type) {}

  Layout m_layout;
  int m_type;
};
