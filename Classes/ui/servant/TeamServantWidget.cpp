/*
 * Builds the shared head, then puts on the frame of the grade's class; a grade without one keeps
 * the layout's own frame.
 */
#include "Classes/ui/servant/TeamServantWidget.h"

#include "Classes/ui/servant/ServantLook.h"

bool TeamServantWidget::init(const LogicServant& servant) {
  build(Layout::load(kLayoutFile), servant);
  if (const ServantLook::Rank* rank = ServantLook::tabledRankOfGrade(servant.getTone())) {
    m_layout.setImage("dyimg_kuang", rank->frame);
  }
  return true;
}

// m_inBattle is not touched, so getBattleState() still gives the value last set.
void TeamServantWidget::setWidgetVisible(bool visible) {
  for (const auto* name :
       {"dyimg_selecet", "dyimg_headshow", "dyimg_tip", "dyimg_bgName", "dyimg_bgPic",
        "dylab_heroname", "dyimg_Captain", "dylab_level", "dyimg_kuang", "dyimg_gemstone"}) {
    m_layout.setVisible(name, visible);
  }
}
