#include "Classes/ui/servant/HeadPortrait.h"

#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/servant/ServantLook.h"

namespace {

constexpr std::string_view kStars[] = {"dyimg_star1", "dyimg_star2", "dyimg_star3"};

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

const Layout& HeadPortrait::sharedHeadPortrait() {
  if (!m_template) m_template = Layout::load(kLayoutFile);
  return m_template;
}

void HeadPortrait::purge() { m_template = {}; }
