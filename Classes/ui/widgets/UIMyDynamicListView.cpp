/*
 * Adds rows in batches as the list reaches its far end.
 */
#include "Classes/ui/widgets/UIMyDynamicListView.h"

using namespace engine;

void UIMyDynamicListView::init(ListView& list, std::function<void(Widget&)> onRowAdded) {
  m_onRowAdded = std::move(onRowAdded);
  list.addChild(this);
  list.onScroll([self = Weak(this), &list](ScrollEvent event) {
    if (self && isAtFarEnd(event)) self->addRows(list);
  });
}

void UIMyDynamicListView::addRows(ListView& list) {
  // With 7 needed and 3 at a time, three calls add 3, 3 and 1.
  for (int added = 0; added < m_addCount && m_needed > 0; ++added) {
    Widget* row = list.appendFromTemplate();
    // Counts down even when no row came, so the need still runs out.
    --m_needed;
    if (row && m_onRowAdded) m_onRowAdded(*row);
  }
}
