/*
 * Builds a servant's card from a layout that is filled once, and later redraws just its skills
 * when a forgetting changes them.
 */
#include "Classes/screens/servant/ForgetSkillWidget.h"

#include "Classes/ui/servant/HeroServantWidget.h"
#include "Classes/ui/servant/ServantLook.h"

namespace {

constexpr size_t kSkillEntries = 6;

}  // namespace

bool ForgetSkillWidget::init(const LogicServant& servant) {
  m_servant = servant;
  // Read from the model's table entry, not from the servant's own grade.
  m_rarity = ServantLook::modelOf(servant.getId()).TONE;
  m_layout = Layout::load("cocosui/hero_fgt_skill.json");
  addChild(&m_layout.root());
  setSize(m_layout.root().size());
  HeroServantWidget::fill(m_layout, servant);
  return true;
}

void ForgetSkillWidget::setSkill(const std::vector<int>& skillIds) {
  if (skillIds.size() == kSkillEntries) HeroServantWidget::showSkills(m_layout, skillIds);
}
