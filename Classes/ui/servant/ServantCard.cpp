/*
 * Shows a servant's record on a card: figure, stats, hand skill, job, grade, gem and aptitude. The
 * card must be attached to a layout before it is shown, since attach creates the stage and keeps
 * the layout that show fills. Most of the work is in showDetails, which takes its layout as an
 * argument and relies on showJob and showGrade for the parts that tables translate.
 */
#include "Classes/ui/servant/ServantCard.h"

#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/tables/SkillTables.h"

using namespace engine;
using Servant = PBPlayerServantCoreWraper;

namespace {

constexpr float kCardSize = 2;

// Jobs count from 1.
constexpr std::string_view kJobIcons[] = {
    "cocosui/jobicon/zj_jian.png",     "cocosui/jobicon/zj_qiang.png",
    "cocosui/jobicon/zj_gong.png",     "cocosui/jobicon/zj_qibing.png",
    "cocosui/jobicon/zj_anshazhe.png", "cocosui/jobicon/zj_fazhang.png",
    "cocosui/jobicon/zj_fuzi.png"};

// Pairs a label with the record's field that it displays, so that one loop can write the stats. A
// new stat needs only a row in kStats, provided that its field is an int32_t.
struct StatLabel {
  std::string_view label;
  int32_t Servant::*stat;
};

constexpr StatLabel kStats[] = {{"dylab_hp", &Servant::Life},  {"dylab_atk", &Servant::AP},
                                {"dylab_atk_1", &Servant::MP}, {"dylab_def", &Servant::PD},
                                {"dylab_def_1", &Servant::MD}, {"dylab_cri", &Servant::Crit},
                                {"dylab_dog", &Servant::Dodge}};

const HeroLevelElement& gradeRow(int tone) {
  return HeroLevelTable::instance()->getHeroLevelElement(tone);
}

}  // namespace

std::string_view ServantCard::jobIcon(int job) {
  // Job 1 takes the first icon and job 7 the last; 0, negative numbers and 8 upwards give an empty
  // name.
  return job >= 1 && job <= std::ssize(kJobIcons) ? kJobIcons[job - 1] : std::string_view();
}

void ServantCard::showJob(Label& text, ImageView* icon, int job) {
  // A job without an icon changes neither the text nor the image, so both keep what they showed
  // before.
  if (jobIcon(job).empty()) return;
  text.setText(ServantLook::jobText(job));
  if (icon) icon->load(jobIcon(job));
}

std::string ServantCard::gradeText(int tone) {
  const ServantLook::Rank* look = ServantLook::tabledRankOfGrade(tone);
  if (!look) return {};
  const int step = gradeRow(tone).ClassNumber;
  // The step is written only when positive: step 2 adds "+2" to the colour's text, and step 0 adds
  // nothing.
  return uiText(look->colorKey) + (step > 0 ? '+' + std::to_string(step) : "");
}

void ServantCard::showGrade(Label& grade, ImageView* icon, Label* name, int tone) {
  grade.setText(gradeText(tone));
  const ServantLook::Rank* look = ServantLook::tabledRankOfGrade(tone);
  // A grade without a tabled rank empties the text, since gradeText returns nothing for it, but
  // leaves the colours and the icon as they were. The name and icon are optional and may be null.
  if (!look) return;
  grade.setColor(look->nameColor);
  if (name) name->setColor(look->nameColor);
  if (icon) icon->load(look->icon);
}

void ServantCard::attach(const Layout& layout) {
  m_layout = layout;
  m_stage = ModelStage::create({.sizeFactor = kCardSize});
  // The figure stands inside this background widget, so its position is relative to the widget.
  layout.get("dyimg_yinglingButBg").addChild(m_stage);
}

void ServantCard::show(const Servant& servant) {
  m_stage->showModel(ServantLook::modelOf(servant.IdType));
  showDetails(m_layout, servant, &m_layout.image("dyimg_job"));
  // Aptitude is looked up in the same table as the grade, but by its own number and for another
  // column.
  m_layout.setText("dyatl_apt", gradeRow(servant.Aptitude).APTITUDE);
}

void ServantCard::showDetails(const Layout& layout, const Servant& servant, ImageView* jobIcon) {
  const HeroElement& hero = ServantLook::heroOf(servant.IdType);
  const ModelElement& model = ServantLook::modelOf(servant.IdType);
  // The name, text and icon shown are those of the hand skill; the record's other skills are not
  // read here.
  const SkillElement& skill = SkillTable::instance()->getSkillElement(servant.HandSkillID);
  layout.setText("dylab_captain_skill", skill.NAME);
  layout.setText("dylab_skill", skill.TEXT);
  layout.setImage("dyimg_skill", skill.ICON);

  showJob(layout.label("dylab_Job"), jobIcon, model.JOB);
  layout.setText("dylab_name", hero.NAME);
  for (const StatLabel& stat : kStats) layout.setText(stat.label, servant.*stat.stat);
  showGrade(layout.label("dylab_tone"), &layout.image("dyimg_tone"), &layout.label("dylab_name"),
            servant.Tone);
  ServantLook::showGem(layout.image("dyimg_jewer"), servant.Stone);
}
