/*
 * Shows a servant's head cell and passes a tap on it to the upgrade screen. The setters only store
 * values, so they must run before initHeroImage() draws them.
 */
#include "Classes/screens/servant/UpSkillHeroItem.h"

#include "Classes/screens/servant/UpSkillLayer.h"
#include "Classes/ui/servant/ServantLook.h"

bool UpSkillHeroItem::init() {
  m_layout = Layout::load("cocosui/upskillheroitem.json");
  addChild(&m_layout.root());
  setFixedSize(m_layout.root().size());
  return true;
}

void UpSkillHeroItem::initHeroImage() {
  m_layout.setImage("dyimg_head", m_head);
  m_layout.onTap("dyimg_head", [this] { select(); });
  m_layout.setVisible("dyimg_headworking", m_entered);
  m_layout.setVisible("head_selected", m_selected);
  if (const ServantLook::Rank* rank = ServantLook::rankOfGrade(m_tone)) {
    m_layout.setImage("dyimg_headquality", rank->cellFrame);
  }
}

void UpSkillHeroItem::setSelected(bool selected) {
  m_selected = selected;
  m_layout.setVisible("head_selected", selected);
}

void UpSkillHeroItem::select() {
  setSelected(true);
  m_selectedKind = 0;
  if (!m_screen) return;
  // Must come before setSelectIndex(), whose redraw uses up the flag that this call sets.
  m_screen->refreshAll();
  m_screen->setSelectIndex(static_cast<size_t>(m_indexInList));
}
