/*
 * Carries one forgetting from the confirm to its result. The layer copies the servant's skills
 * when it opens, sends the request on confirm, and then learns the outcome by polling: a timer
 * compares the record with the copy. A differing entry turns the popup to its success panel and
 * passes the new skills to the owner's matching card. The owner is held as a plain pointer, so it
 * must outlive this layer.
 */
#include "Classes/screens/servant/ForgetSkillTipLayer.h"

#include "Classes/modules/TrainModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/servant/ForgetSkillUILayer.h"
#include "Classes/screens/servant/ForgetSkillWidget.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/SkillTables.h"
#include "engine/Actions.h"

using namespace engine;

namespace {

constexpr float kWatchSeconds = 0.2f;
constexpr float kWarnSeconds = 2;
// Entries 0 and 1 are neither offered here nor watched for changes.
constexpr int kFirstForgettable = 2;
constexpr int kRandomPrice = 3;
constexpr int kChosenPrice = 4;
// Sent in place of an entry number when the player has not chosen one.
constexpr int kRandomEntry = -1;

std::vector<int> skillsOf(int packIndex) {
  const auto& skills = LogicPlayer::instance()->getServantPack(packIndex).SkillId;
  return {skills.begin(), skills.end()};
}

// The image names run one behind the entries: entry 2 is shown in dyimg_skill_1.
std::string imageOf(int entry) { return "dyimg_skill_" + std::to_string(entry - 1); }

}  // namespace

bool ForgetSkillTipLayer::init(ForgetSkillUILayer& owner, int packIndex, Mode mode) {
  m_owner = &owner;
  m_packIndex = packIndex;
  m_mode = mode;
  loadLayout("cocosui/xunlianjineng_8.json", TouchPriority::Window);
  m_layout.setVisible("dylab_warn", false);
  m_layout.setVisible("dyimg_selected", false);
  m_layout.onTap("dybtn_queding", [this] { confirm(); });
  m_layout.onTap("dybtn_cancel", [this] { close(); });
  m_layout.onTap("dybtn_ok", [this] { close(); });
  // This copy is what the timer compares against, so it has to be taken before the watch starts.
  m_skills = skillsOf(packIndex);

  const bool random = mode == Mode::Random;
  m_layout.setVisible("dylab_random_theme", random);
  m_layout.setVisible("dyimg_coin", random);
  m_layout.setVisible("dylab_fix_theme", !random);
  m_layout.setVisible("dyimg_diamond", !random);
  m_layout.setText(
      "dylab_cost_count",
      PriceTable::instance()->getPriceElement(random ? kRandomPrice : kChosenPrice).NUMBER);
  for (int entry = kFirstForgettable; entry < std::ssize(m_skills); ++entry) {
    ImageView& image = m_layout.image(imageOf(entry));
    image.setVisible(m_skills[entry] > 0);
    if (m_skills[entry] <= 0) continue;
    image.load(SkillTable::instance()->getSkillElement(m_skills[entry]).ICON);
    // Images take taps only when the player chooses, so m_chosen stays -1 in random mode.
    if (!random) UIUtil::onClick(image, [this, entry] { choose(entry); });
  }
  every(kWatchSeconds, [this] { watch(); });
  return true;
}

void ForgetSkillTipLayer::choose(int entry) {
  m_chosen = entry;
  Widget& marker = m_layout.get("dyimg_selected");
  // The position goes through world coordinates, because the marker and the image need not share a
  // parent.
  marker.setPosition(marker.parent()->toLocal(m_layout.get(imageOf(entry)).worldPosition()));
  marker.setVisible(true);
}

void ForgetSkillTipLayer::confirm() {
  if (m_mode == Mode::Random) {
    return TrainModule::instance()->forgetSkill(static_cast<int16_t>(m_packIndex), kRandomEntry);
  }
  if (m_chosen < 0) {
    Widget& warn = m_layout.get("dylab_warn");
    warn.setVisible(true);
    // A second tap restarts the wait. Tapped at 0 and 1.5 seconds, the warning goes at 3.5;
    // without this, the first run would hide it at 2.
    warn.stopActions();
    warn.runAction(
        act::sequence({act::delay(kWarnSeconds), act::call([&warn] { warn.setVisible(false); })}));
    return;
  }
  // The record is read again, since it may have changed since the popup opened; an entry that is
  // now empty sends nothing.
  const std::vector<int> now = skillsOf(m_packIndex);
  if (m_chosen < std::ssize(now) && now[m_chosen] > 0) {
    TrainModule::instance()->forgetSkill(static_cast<int16_t>(m_packIndex),
                                         static_cast<int16_t>(m_chosen));
  }
}

void ForgetSkillTipLayer::watch() {
  const std::vector<int> now = skillsOf(m_packIndex);
  for (int entry = kFirstForgettable; entry < std::ssize(now) && entry < std::ssize(m_skills);
       ++entry) {
    if (now[entry] == m_skills[entry]) continue;
    m_layout.setVisible("dypan_forgetskill", false);
    m_layout.setVisible("dypan_succeed", true);
    m_layout.setText("dylab_succeed_tip",
                     uiText("yi_wang_cheng_gong",
                            SkillTable::instance()->getSkillElement(m_skills[entry]).NAME));
    for (ForgetSkillWidget* card : m_owner->cards()) {
      if (card->getPackageIndex() == m_packIndex) card->setSkill(now);
    }
    // Taking over the new state keeps the next tick from reporting the same change again.
    m_skills = now;
    return;
  }
}
