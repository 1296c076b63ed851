#pragma once

#include <string_view>

#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/tables/ShopTables.h"

/// A page of the activities panel: the layout of its type, the texts and pictures of its activity,
/// and the close button that the panel wires.
class ActivityPage : public LayoutLayer {
 public:
  int type() const { return m_type; }
  engine::Widget& getCloseBtn() const { return m_layout.get(m_closeName); }

 protected:
  void loadPage(int type, std::string_view file, std::string_view closeName,
                int touchPriority = TouchPriority::Screen);
  /// The activity's row; the default row when the tables have none.
  const Act01Element& activity() const;

 private:
  int m_type = 0;
  std::string_view m_closeName;
};
