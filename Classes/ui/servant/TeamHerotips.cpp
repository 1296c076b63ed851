/*
 * Shows one servant of the pack, with its learnt skills packed into the leading slots and the
 * first of them described from the start.
 */
#include "Classes/ui/servant/TeamHerotips.h"

#include <span>

#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/servant/HeroBagElement.h"
#include "Classes/ui/servant/ServantLook.h"

namespace {

constexpr engine::Vec2 kFigurePosition{361, 237};

}  // namespace

bool TeamHerotips::init(int packIndex) {
  const PBPlayerServantCoreWraper servant = LogicPlayer::instance()->getServantPack(packIndex);
  build(servant, kFigurePosition, "Label_skill");
  showSkills(servant);
  m_layout.onTap("Button_52", [this] {
    if (m_cell) m_cell->removeTips();
    // The cell may be gone, or have forgotten the popup.
    close();
  });
  return true;
}

void TeamHerotips::setPtHeroBagEle(HeroBagElement* cell) { m_cell = cell; }

void TeamHerotips::showSkills(const PBPlayerServantCoreWraper& servant) {
  for (const SkillMsg& slot : m_slots) slot.frame->setVisible(false);

  size_t filled = 0;
  // The first entry is the plain attack.
  for (const int skillId : std::span(servant.SkillId).subspan(1)) {
    // Skipped places leave no gap: with {11, 0, 25, -1, 40} the ids 25 and 40 take m_slots[0] and
    // m_slots[1].
    if (!ServantLook::isSkill(skillId)) continue;
    SkillMsg& slot = m_slots[filled++];
    slot.skillId = skillId;
    slot.frame->setVisible(true);
    ServantLook::showSkill(*slot.image, skillId);
    // The handler keeps a reference into m_slots, which holds only as long as the vector does not
    // grow after build().
    slot.image->onTap([this, &slot] { choose(slot); });
  }
  if (filled > 0) choose(m_slots.front());
}
