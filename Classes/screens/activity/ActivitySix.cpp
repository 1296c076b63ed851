/*
 * Fills the page with the pictures of one servant row and the texts of the activity, and opens a
 * tip while a skill icon is pressed. Each touch carries its skill number from the handler set in
 * init through menuImgCallBack to createTips, which anchors the tip to the icon remembered in
 * m_touched. At most one tip is open, because each new one first drops the last.
 */
#include "Classes/screens/activity/ActivitySix.h"

#include <fmt/core.h>

#include <array>

#include "Classes/ui/Screens.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/tables/ShopTables.h"

using namespace engine;

namespace {

/// The limited-time servant is always the first row, whatever the activity.
constexpr int kShownServant = 1;
constexpr int kSkills = 3;
constexpr int kDiamondSummons = 2;
constexpr float kSlideRadius = 50;

}  // namespace

bool ActivitySix::init(int type) {
  loadPage(type, "cocosui/huodong_06.json", "dybtn_close");
  setContent();
  // Skills count from 1, as the widget names and the tip's id do.
  for (int skill = 1; skill <= kSkills; ++skill) {
    m_layout.get(fmt::format("dyimg_hd_jineng{}", skill))
        .onTouch(
            [this, skill](Widget& icon, TouchPhase phase) { menuImgCallBack(skill, icon, phase); });
  }
  m_layout.onTap("dybtn_get", &ActivitySix::menuCallBack);
  return true;
}

void ActivitySix::setContent() {
  m_layout.setText("dylab_time_0_0", activity().time);
  m_layout.setText("dylab_tip1", activity().des);
  const TimelimitElement& servant = TimelimitTable::instance()->getTimelimitElement(kShownServant);
  m_layout.setImage("dyimg_hd_leixing", servant.ATCTYPEPIC);
  m_layout.setImage("dyimg_hd_jieshao", servant.TEXTPIC);
  m_layout.setImage("dyimg_hd_juese", servant.HEROPIC1);
  m_layout.setImage("dyimg_hd_juese_0", servant.HEROPIC2);
  // The arrays hold pointers into the table row, in skill order, so that one loop can serve the
  // row's separate fields; skill 1 is entry 0.
  const std::array icons{&servant.SKILLI1, &servant.SKILLI2, &servant.SKILLI3};
  const std::array names{&servant.SKILLNAME1, &servant.SKILLNAME2, &servant.SKILLNAME3};
  for (int skill = 1; skill <= kSkills; ++skill) {
    m_layout.setImage(fmt::format("dyimg_hd_jineng{}", skill), *icons[skill - 1]);
    m_layout.setImage(fmt::format("dyimg_hd_mingzi{}", skill), *names[skill - 1]);
  }
}

void ActivitySix::menuCallBack() {
  GameMainScene::switchActiveLayer(Screens::summoningHall(kDiamondSummons));
}

void ActivitySix::menuImgCallBack(int skill, Widget& icon, TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      // The icon must be remembered before createTips, which adds no tip without one.
      m_touched = &icon;
      createTips(DesriptionTips::ItemType::Skill, skill);
      break;
    case TouchPhase::Moved:
      // A finger more than 50 units from where it went down closes the tip. Sliding back does not
      // reopen it; that takes a new press.
      if ((icon.touch().position - icon.touch().start).length() > kSlideRadius) dropTip();
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: dropTip(); break;
  }
}

void ActivitySix::createTips(DesriptionTips::ItemType kind, int id) {
  dropTip();
  if (Widget* icon = m_touched) {
    DesriptionTips* tip = DesriptionTips::create(*icon, kind, id);
    m_tip = tip;
    addChild(tip);
  }
}

// May be called with no tip open, as happens when a touch ends after a slide has already closed
// it.
void ActivitySix::dropTip() {
  if (DesriptionTips* tip = m_tip) tip->removeFromParent();
  m_tip = nullptr;
}
