/*
 * Loads the layout of a page and keeps the type by which its activity row is looked up at each
 * call.
 */
#include "Classes/screens/activity/ActivityPage.h"

#include "Classes/screens/activity/ActivityRules.h"

void ActivityPage::loadPage(int type, std::string_view file, std::string_view closeName,
                            int touchPriority) {
  m_type = type;
  // Just a view is kept, so the name must outlive the page, as a string literal does.
  m_closeName = closeName;
  loadLayout(file, touchPriority);
}

const Act01Element& ActivityPage::activity() const { return ActivityRules::activityOf(m_type); }
