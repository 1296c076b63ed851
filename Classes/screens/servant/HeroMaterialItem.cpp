/*
 * Fills one cell of the advance list from a servant's record and leaves what a tap does to the
 * callback it is given.
 */
#include "Classes/screens/servant/HeroMaterialItem.h"

#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/tables/SkillTables.h"

bool HeroMaterialItem::init(const LogicServant& servant, std::function<void()> onChosen) {
  const Layout layout = Layout::load("cocosui/materialunit.json");
  addChild(&layout.root());
  // The view itself has no picture to take a size from, so it takes that of the layout.
  setFixedSize(layout.root().size());

  const int passiveSkill = servant.getServant().PassiveSkillID;
  layout.setImage("dyimg_headicon", servant.getHeadShow());
  layout.setText("dylab_name", ServantLook::heroOf(servant.getId()).NAME);
  layout.setText("dylab_lv", servant.getLevel());
  layout.setText("dylab_passive", SkillTable::instance()->getSkillElement(passiveSkill).NAME);
  // A grade without a rank leaves the frame as the layout has it.
  if (const auto* rank = ServantLook::rankOfGrade(servant.getTone())) {
    layout.setImage("dyimg_quality", rank->cellFrame);
  }
  // Not the lists' lenient click: a short scroll must not choose.
  layout.onTap("dyimg_bg", std::move(onChosen));
  return true;
}
