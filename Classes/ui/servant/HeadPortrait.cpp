/*
 * Builds list portraits by cloning one shared layout, loaded on first use, and lets a screen get
 * letters and pictures ready before it lists them. Creating one from an entry goes through the
 * servant overload and then adds the battle mark.
 */
#include "Classes/ui/servant/HeadPortrait.h"

#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/servant/ServantLook.h"

namespace {

constexpr std::string_view kStars[] = {"dyimg_star1", "dyimg_star2", "dyimg_star3"};
/// What "lv.35" is written with.
constexpr std::string_view kLevelLetters = "lv.0123456789";

}  // namespace

HeadPortrait* HeadPortrait::create(const servantInfo& entry) {
  HeadPortrait* portrait = create(entry.servant);
  portrait->setInBattle(entry.inBattle);
  return portrait;
}

bool HeadPortrait::init(const LogicServant& servant) {
  build(sharedHeadPortrait().clone(), servant);
  headImage().setTouchable(true);
  ServantLook::showGrade(m_layout, servant.getTone(), "dyimg_kuang", kStars);
  return true;
}

std::vector<engine::Preload::Held> HeadPortrait::loadAhead(const LogicServant& servant) {
  const Layout& portrait = sharedHeadPortrait();
  portrait.label("dylab_heroname").renderLettersAhead(ServantLook::heroOf(servant.getId()).NAME);
  portrait.label("dylab_level").renderLettersAhead(kLevelLetters);
  // The list below holds a view into this string, so it needs a name that outlives the loop.
  const std::string head = servant.getHeadShow();
  std::vector<engine::Preload::Held> held;
  for (const std::string_view file :
       {std::string_view(head), ServantLook::gradeFrameFile(servant.getTone()),
        ServantLook::portraitGemFile(servant.getStone())}) {
    // An empty file name from any of the three sources is skipped, so the result can hold fewer
    // than three pictures.
    if (!file.empty()) held.push_back(engine::Preload::picture(file));
  }
  return held;
}

const Layout& HeadPortrait::sharedHeadPortrait() {
  if (!m_template) m_template = Layout::load(kLayoutFile);
  return m_template;
}

void HeadPortrait::purge() { m_template = {}; }
