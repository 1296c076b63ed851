/*
 * Fills a list with servant heads page by page and passes taps on as pack indices. attach has to
 * come first, since the other steps use its list and callback; fill then stores the servants, and
 * addPage creates heads for the next six.
 */
#include "Classes/screens/servant/SpellHeads.h"

#include <algorithm>

#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/servant/HeadPortrait.h"

using namespace engine;

void SpellHeads::attach(ListView& list, std::function<void(int packIndex)> onTap) {
  m_list = &list;
  m_onTap = std::move(onTap);
  list.onScroll([this](ScrollEvent event) {
    if (event == ScrollEvent::BounceRight) addPage();
  });
}

// Leaves the list empty: the caller shows the first page with addPage.
void SpellHeads::fill(std::vector<LogicServant> servants) {
  m_list->clear();
  m_heads.clear();
  m_servants = std::move(servants);
  m_pages = 0;
}

void SpellHeads::addPage() {
  // With 14 servants the pages start at 0, 6 and 12, the last holds two heads, and a fourth call
  // starts at 18 and does nothing.
  const size_t first = m_pages * kPerPage;
  if (first >= m_servants.size()) return;
  const size_t end = std::min(first + kPerPage, m_servants.size());
  for (size_t index = first; index < end; ++index) {
    HeadPortrait* head = HeadPortrait::create(m_servants[index]);
    head->setInBattle(false);
    ImageView& frame = *head->getSelectImage();
    frame.setTouchable(true);
    frame.setTouchableWhileHidden(true);
    const int packIndex = m_servants[index].getPackIndex();
    frame.setUserData(packIndex);
    UIUtil::onClick(frame, [this, packIndex] { m_onTap(packIndex); });
    m_list->append(head);
    m_heads.push_back(head);
  }
  ++m_pages;
}

// Reaches only heads already created; a page added later does not pick up an earlier mark.
void SpellHeads::mark(int packIndex, bool shown) const {
  for (HeadPortrait* head : m_heads) {
    if (head->getServantInBagIndex() == packIndex) head->setSelectedState(shown);
  }
}

void SpellHeads::markOnly(int packIndex) const {
  for (HeadPortrait* head : m_heads) {
    head->setSelectedState(head->getServantInBagIndex() == packIndex);
  }
}
