/*
 * Fills the shared head layout with one servant's values at build time; later changes to the
 * servant do not reach it.
 */
#include "Classes/ui/servant/ServantHead.h"

#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/base/TextFormat.h"

void ServantHead::build(Layout layout, const LogicServant& servant) {
  // The layout is stored first, since the widget lookups below go through m_layout.
  m_layout = std::move(layout);
  m_packIndex = servant.getPackIndex();
  addChild(&m_layout.root());
  setSize(m_layout.root().size());

  setSelectedState(false);
  setInBattle(false);
  headImage().load(servant.getHeadShow());
  m_layout.setText("dylab_heroname", ServantLook::heroOf(servant.getId()).NAME);
  m_layout.setText("dylab_level", formatText("lv.%d", servant.getLevel()));
  m_layout.setVisible("dyimg_Captain", m_packIndex == Roster::kCaptain);
  ServantLook::showPortraitGem(m_layout.image("dyimg_gemstone"), servant.getStone());
}

void ServantHead::setInBattle(bool inBattle) {
  m_inBattle = inBattle;
  m_layout.setVisible("dyimg_tip", inBattle);
}
