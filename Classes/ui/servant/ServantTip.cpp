/*
 * Builds the common part of a servant popup: it loads the layout, gathers the widgets of the five
 * skill slots, fills in the values and adds the figure and its glow. The slots stay without a
 * skill until a derived class writes skill ids into m_slots; choose() then describes one of them.
 * build() has to come first, since choose() writes to the description label found there.
 */
#include "Classes/ui/servant/ServantTip.h"

#include <cmath>

#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/SkillTables.h"

using namespace engine;

namespace {

constexpr int kSlotCount = 5;
constexpr int kEmptySlot = -1;

constexpr float kFigureScale = 0.7f;
constexpr int kFigureZ = 10000;
constexpr Vec2 kGlowPosition{361, 270};
constexpr int kGlowZ = 10002;

}  // namespace

void ServantTip::build(const PBPlayerServantCoreWraper& servant, Vec2 figurePosition,
                       std::string_view descriptionLabel) {
  loadLayout("cocosui/herotips.json", TouchPriority::Dialog);
  m_description = &m_layout.label(descriptionLabel);
  // Widget names count from 1 while m_slots counts from 0: skillkuang_1 belongs to m_slots[0].
  for (int n = 1; n <= kSlotCount; ++n) {
    const std::string number = std::to_string(n);
    m_slots.push_back({.frame = &m_layout.get("skillkuang_" + number),
                       .image = &m_layout.image("Image_skill" + number),
                       .level = &m_layout.label("skill_level_" + number)});
  }
  showValues(servant);
  showFigure(servant.IdType, figurePosition);
}

void ServantTip::showValues(const PBPlayerServantCoreWraper& servant) {
  const ModelElement& model = ServantLook::modelOf(servant.IdType);
  const int levelExp = ServantUtil::getLevelUpExp(servant.IdType, servant.Level);
  m_layout.setText("Label_name", model.NAME);
  m_layout.setText("Label_job", ServantLook::jobText(model.JOB));
  ServantLook::showGem(m_layout.image("Image_tone"), servant.Stone);
  m_layout.setText("Label_level", servant.Level);
  // The fraction is cut off rather than rounded, so 99.6 percent shows as 99 and the bar does not
  // look full too early.
  m_layout.bar("ProgressBar_Exp").setPercent(std::trunc(percentOf(servant.CurLevelExp, levelExp)));
  m_layout.setText("Label_atk", servant.Atk);
  m_layout.setText("Label_life", servant.Life);
}

void ServantTip::showFigure(int heroId, Vec2 position) {
  // A model without a figure gives null here; the glow is added all the same.
  if (Armature* figure = ModelStage::createFigure(ServantLook::modelOf(heroId))) {
    figure->play(0);
    figure->setScale(kFigureScale);
    figure->setRotationY(0);
    figure->setPosition(position);
    addChild(figure, kFigureZ);
  }
  Node* glow = ModelStage::createGlow();
  glow->setPosition(kGlowPosition);
  addChild(glow, kGlowZ);
}

void ServantTip::choose(const SkillMsg& slot) {
  const SkillElement& skill = SkillTable::instance()->getSkillElement(slot.skillId);
  // Only -1 counts as empty here. The row fetched above is then left unread.
  const bool isEmpty = slot.skillId == kEmptySlot;
  m_layout.setText("Label_skill_name", isEmpty ? uiText("wu_ji_neng") : skill.NAME);
  m_description->setText(isEmpty ? uiText("xun_lian_you_ji_hui_huo_de") : skill.TEXT);

  Widget& marker = m_layout.get("Image_74");
  marker.setPosition(slot.frame->position());
  marker.setVisible(true);
}
