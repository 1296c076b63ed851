/*
 * Draws one servant onto a layout it is given, and blanks the same widgets when there is none.
 * `attach` must come first, because it sets the layout and the stage that showing and clearing
 * use. `m_heroId` is set while a servant is shown and empty otherwise, which is how a tap on the
 * figure knows whether there is a description to open.
 */
#include "Classes/screens/servant/HeroPanel.h"

#include <cmath>

#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/HeroInfoWidget.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/tables/SkillTables.h"

using Servant = HeroPanel::Servant;

namespace {

constexpr int kDescriptionZ = 5;

// Pairs a widget with the record's field for its skill, so that loading ahead, showing and
// clearing all run over the same icons.
struct SkillIcon {
  std::string_view image;
  int32_t Servant::*skill;
};

constexpr SkillIcon kSkillIcons[] = {{"dyimg_skill1icon", &Servant::HandSkillID},
                                     {"dyimg_skill2icon", &Servant::AutoSkillID},
                                     {"dyimg_skill3icon", &Servant::PassiveSkillID}};

const HeroLevelElement& grade(int tone) {
  return HeroLevelTable::instance()->getHeroLevelElement(tone);
}

}  // namespace

bool HeroPanel::canShow(const Servant& servant) {
  return ServantLook::heroOf(servant.IdType).valid && grade(servant.Tone).valid;
}

// Must follow what `show` draws: the figure, the job's icon, the gem and the skill icons. A
// picture added there and not here would not be loaded ahead. A servant that cannot be shown needs
// nothing, since `show` only clears the panel for it.
std::vector<engine::Preload::Held> HeroPanel::loadAhead(const Servant& servant) {
  if (!canShow(servant)) return {};
  const ModelElement& model = ServantLook::modelOf(servant.IdType);
  std::vector<engine::Preload::Held> held;
  if (!model.MODEL.empty()) {
    held.push_back(engine::Preload::armatureFile(ModelStage::exportFile(model)));
  }
  std::vector<std::string_view> pictures{JobTable::instance()->getJobElement(model.JOB).ICON,
                                         ServantLook::gemFile(servant.Stone)};
  for (const SkillIcon& icon : kSkillIcons) {
    pictures.push_back(ServantLook::skillIconFile(servant.*icon.skill));
  }
  for (const std::string_view file : pictures) {
    // An empty name means there is no picture to load, so it is left out.
    if (!file.empty()) held.push_back(engine::Preload::picture(file));
  }
  return held;
}

void HeroPanel::attach(const Layout& layout) {
  m_layout = layout;
  m_stage = ModelStage::createAt(layout.get("dyimg_heromodel"));
  layout.onTap("dypan_hero", [this] { showDescription(); });
}

void HeroPanel::addGlow() { m_stage->addGlow(); }

void HeroPanel::show(const Servant& servant) {
  if (!canShow(servant)) return clear();
  m_heroId = servant.IdType;
  m_stage->show(servant.IdType);
  m_layout.setText("dylab_heroname", ServantLook::heroOf(servant.IdType).NAME);
  m_layout.setText("dylab_job", ServantLook::jobText(ServantLook::modelOf(servant.IdType).JOB));
  m_layout.setText(m_names.power, servant.Atk);
  // The aptitude is a key into the same table as the grade, so its text comes from the row of
  // `Aptitude`, not that of `Tone`.
  m_layout.setText(m_names.aptitude, grade(servant.Aptitude).APTITUDE);
  m_layout.setText(m_names.passiveSkill,
                   SkillTable::instance()->getSkillElement(servant.PassiveSkillID).NAME);
  ServantLook::showQuality(m_layout.label(m_names.quality), servant.Tone);
  showExperience(servant);
  showIcons(servant);
}

void HeroPanel::showExperience(const Servant& servant) {
  // The length of a full bar depends on grade and level together, so the same experience can fill
  // a different part after either changes.
  const int fullBar = calculateTotalExp(servant.Tone, servant.Level);
  m_layout.setText("dylab_herolv", servant.Level);
  m_layout.setText("dylab_exp", outOf(servant.CurLevelExp, fullBar));
  // Truncating keeps a bar that is nearly full from looking full: 99.6 percent is drawn as 99.
  m_layout.bar(m_names.bar).setPercent(std::trunc(percentOf(servant.CurLevelExp, fullBar)));
}

void HeroPanel::showIcons(const Servant& servant) {
  const int job = ServantLook::modelOf(servant.IdType).JOB;
  m_layout.setImage("dyimg_job", JobTable::instance()->getJobElement(job).ICON);
  // `clear` hides this widget, so it has to be turned on again for the next servant.
  m_layout.setVisible("dyimg_stone", true);
  ServantLook::showGem(m_layout.image("dyimg_stone"), servant.Stone);
  for (const auto& [image, skill] : kSkillIcons) {
    ServantLook::showSkill(m_layout.image(image), servant.*skill);
  }
}

void HeroPanel::clear() {
  // Without the id, a tap on the empty figure does nothing.
  m_heroId.reset();
  m_stage->clear();
  const std::string_view labels[] = {"dylab_heroname",     "dylab_herolv", "dylab_exp",
                                     "dylab_job",          m_names.power,  m_names.aptitude,
                                     m_names.passiveSkill, m_names.quality};
  for (const std::string_view label : labels) m_layout.setText(label, "");
  m_layout.bar(m_names.bar).setPercent(0);
  m_layout.setImage("dyimg_job", "");
  m_layout.setVisible("dyimg_stone", false);
  for (const SkillIcon& icon : kSkillIcons) m_layout.setVisible(icon.image, false);
}

void HeroPanel::showDescription() {
  if (!m_heroId) return;
  m_layout.root().addChild(HeroInfoWidget::create(ServantLook::heroOf(*m_heroId).TEXT),
                           kDescriptionZ);
}
