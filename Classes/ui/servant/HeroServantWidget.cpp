#include "Classes/ui/servant/HeroServantWidget.h"

#include "Classes/ui/servant/ServantLook.h"

namespace {

constexpr size_t kSkillImages = 5;
constexpr float kHeadScale = 0.9f;

}  // namespace

bool HeroServantWidget::init(const LogicServant& servant) {
  const ModelElement& model = ServantLook::modelOf(servant.getId());
  m_packIndex = servant.getPackIndex();
  m_rarity = model.TONE;
  m_layout = Layout::load("cocosui/FriendAssistWidget.json");
  addChild(&m_layout.root());
  setSize(m_layout.root().size());

  m_layout.setImage("dyimg_icon", model.HEAD);
  m_layout.image("dyimg_icon").setScale(kHeadScale);
  m_layout.setText("dylab_name", model.NAME);
  m_layout.setText("dylab_level", servant.getLevel());
  m_layout.setText("dylab_job", ServantLook::jobText(model.JOB));
  ServantLook::showGem(m_layout.image("dyimg_jewerimage"), servant.getStone());
  ServantLook::showRarity(m_layout.image("dyimg_kuang"), m_layout.label("dylab_name"), m_rarity);
  showSkills(servant.getSkills());
  return true;
}

void HeroServantWidget::setSkill(const std::vector<int>& skillIds) {
  if (skillIds.size() == kSkillImages + 1) showSkills(skillIds);
}

void HeroServantWidget::showSkills(std::span<const int> skillIds) {
  // The first entry has no image.
  for (size_t entry = 1; entry <= kSkillImages; ++entry) {
    ServantLook::showSmallSkill(m_layout.image("dyimg_skill" + std::to_string(entry)),
                                entry < skillIds.size() ? skillIds[entry] : -1);
  }
}
