/*
 * Fills a servant's card from two sources: head, name, job and rarity come from the model's row,
 * while level, gem and skills come from the servant. Creation loads the card's own layout and
 * hands it to fill, which works on whatever card it is given. Both fill and setSkill end in
 * showSkills.
 */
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

  fill(m_layout, servant);
  return true;
}

void HeroServantWidget::fill(const Layout& card, const LogicServant& servant) {
  const ModelElement& model = ServantLook::modelOf(servant.getId());
  card.setImage("dyimg_icon", model.HEAD);
  card.image("dyimg_icon").setScale(kHeadScale);
  card.setText("dylab_name", model.NAME);
  card.setText("dylab_level", servant.getLevel());
  card.setText("dylab_job", ServantLook::jobText(model.JOB));
  ServantLook::showGem(card.image("dyimg_jewerimage"), servant.getStone());
  ServantLook::showRarity(card.image("dyimg_kuang"), card.label("dylab_name"), model.TONE);
  showSkills(card, servant.getSkills());
}

void HeroServantWidget::setSkill(const std::vector<int>& skillIds) {
  // The list must have exactly six entries: the first, which has no image, and one for each of the
  // five images.
  if (skillIds.size() == kSkillImages + 1) showSkills(m_layout, skillIds);
}

void HeroServantWidget::showSkills(const Layout& card, std::span<const int> skillIds) {
  // The first entry has no image.
  for (size_t entry = 1; entry <= kSkillImages; ++entry) {
    // Entries past the end are passed as -1, so that each image is set on every call. A list of
    // three gives skills to images 1 and 2, and -1 to images 3 to 5.
    ServantLook::showSmallSkill(card.image("dyimg_skill" + std::to_string(entry)),
                                entry < skillIds.size() ? skillIds[entry] : -1);
  }
}
