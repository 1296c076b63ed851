/*
 * Loads the cell's layout at creation and fills it later: initHeroImage reads the hero set before
 * it, while the tap reads the handbook and list index as they stand at that moment.
 */
#include "Classes/ui/servant/HeroPicItem.h"

bool HeroPicItem::init() {
  m_layout = Layout::load("cocosui/uplevelheroitem.json");
  addChild(&m_layout.root());
  setFixedSize(m_layout.root().size());
  return true;
}

void HeroPicItem::initHeroImage() {
  m_layout.setImage("dyimg_head", ModelTable::instance()->getModelElement(m_hero.MODEL).HEAD);
  m_layout.setImage("dyimg_headquality", "cocosui/bottom_d_1.png");
  m_layout.onTap("dyimg_head", [this] {
    setImageSelected(true);
    if (m_handBook) m_handBook->updateSelImg(m_indexInList);
  });
}
