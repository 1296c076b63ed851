/*
 * Fills the popup that build sets up from a servant record: the details of its type, then three
 * skill slots, the first of which starts chosen. The call to build comes first, since the later
 * steps use the layout and the slots' widgets.
 */
#include "Classes/ui/servant/HeroServantShowTipLayer.h"

#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/tables/SkillTables.h"

namespace {

constexpr engine::Vec2 kFigurePosition{365, 210};

const SkillElement& skillRow(int skillId) {
  return SkillTable::instance()->getSkillElement(skillId);
}

}  // namespace

bool HeroServantShowTipLayer::init(const PBPlayerServantCoreWraper& servant) {
  build(servant, kFigurePosition, "Label_skill_descript");
  showType(servant.IdType);
  showSkills(servant);
  m_layout.root().onTap([this] { close(); });
  m_layout.onTap("Button_52", [this] { close(); });
  return true;
}

void HeroServantShowTipLayer::showType(int heroId) {
  // The rarity is the model's, not the servant's own grade. Without a rank, the name's colour and
  // the class icon are left alone.
  if (const ServantLook::Rank* rarity = ServantLook::rank(ServantLook::modelOf(heroId).TONE)) {
    m_layout.label("Label_name").setColor(rarity->nameColor);
    m_layout.setImage("Image_class", rarity->icon);
  }
  const HeroElement& hero = ServantLook::heroOf(heroId);
  m_layout.setText("Label_chenghao", hero.TITLE);
  m_layout.setText("Label_hero_descript", withLineBreaks(hero.TEXT));
  m_layout.setText("Label_captain_skill", skillRow(hero.CAPTAIN1).TEXT);
  m_layout.setVisible("captain_skill", true);
}

void HeroServantShowTipLayer::showSkills(const PBPlayerServantCoreWraper& servant) {
  m_slots[0].skillId = servant.HandSkillID;
  m_slots[1].skillId = servant.AutoSkillID;
  m_slots[2].skillId = servant.PassiveSkillID;
  for (const SkillMsg& slot : m_slots) {
    // The handler refers to the element of m_slots itself, not to a local copy, so it stays usable
    // after the loop.
    slot.frame->onTap([this, &slot] { choose(slot); });
    const SkillElement& skill = skillRow(slot.skillId);
    slot.image->setEnabled(skill.valid);
    // A skill without a valid row gets no icon or level text, but its frame still answers taps.
    if (!skill.valid) continue;
    slot.image->load(skill.ICON);
    slot.level->setText(skill.LV);
  }
  choose(m_slots.front());
}
