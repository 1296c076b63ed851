/*
 * Fills a head cell from a roster entry and hands its picture and selection mark to the grid that
 * pages it.
 */
#include "Classes/screens/servant/HeroUpLvItem.h"

#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/lookups/FightTableUtil.h"

bool HeroUpLvItem::init(const servantInfo& entry) {
  m_servant = entry.servant;
  m_layout = Layout::load("cocosui/uplevelheroitem.json");
  addChild(&m_layout.root());
  setFixedSize(kSize);

  m_layout.setImage("dyimg_head", m_servant.getHeadShow());
  m_layout.setVisible("dyimg_headworking", entry.inBattle);
  setSelected(false);
  updateTone(m_servant.getTone());
  return true;
}

int HeroUpLvItem::getAtk() const { return FightTableUtil::getFightPower(m_servant.getServant()); }

// A grade without a rank leaves the frame as it is.
void HeroUpLvItem::updateTone(int tone) {
  if (const auto* rank = ServantLook::rankOfGrade(tone)) {
    m_layout.setImage("dyimg_headquality", rank->cellFrame);
  }
}

// The pointers lead into this cell's own layout, so they must not outlive it.
PagedGrid::Cell HeroUpLvItem::asCell() {
  return {this, &m_layout.get("dyimg_head"), &m_layout.get("dyimg_headsel")};
}
