/*
 * Fills the panel from LogicPlayer, with the values before and after the level-up, and adds
 * animation, confetti and sound. The player must therefore already hold the new level and the
 * previous values when the panel is created. Opening it also reports the new level to analytics.
 */
#include "Classes/ui/root/LevelUpPanel.h"

#include "Classes/device/SoundMgr.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/tables/PlayerTables.h"
#include "engine/draw/Particles.h"
#include "platform/Analytics.h"

using namespace engine;

namespace {

constexpr std::string_view kConfettiFiles[] = {"cocosui/shengjitexiao/levelup_1.plist",
                                               "cocosui/shengjitexiao/levelup_2.plist",
                                               "cocosui/shengjitexiao/levelup_3.plist"};
// All three confetti effects start from this one point.
constexpr Vec2 kConfettiSource{925, 614};

std::string whatOpensAt(int level) {
  std::string text;
  for (const auto& row : PlayerLvUpTable::instance()->getAllPlayerLvUpElement()) {
    // The loop runs on after a match, so of several rows with the same level the last one counts.
    // A level without a row gives an empty text.
    if (row.LV == level) text = row.TEXT2;
  }
  return text;
}

}  // namespace

bool LevelUpPanel::init() {
  loadLayout("cocosui/levelup_1.json", TouchPriority::Dialog);
  m_layout.onTap("button_1", [this] { close(); });
  showGains();
  celebrate();

  const LogicPlayer& player = *LogicPlayer::instance();
  // The account is keyed by the player's BaseId as text, and its level is set each time a panel
  // opens.
  TDCCAccount::setAccount(std::to_string(player.BaseId))->setLevel(player.BaseLevel);
  return true;
}

void LevelUpPanel::showGains() {
  const LogicPlayer& player = *LogicPlayer::instance();
  m_layout.setText("label_level_value_2", player.getPreLevel());
  m_layout.setText("label_level_value_3", player.BaseLevel);
  m_layout.setText("label_power_static_2", player.getPrePhysical());
  m_layout.setText("label_power_static_3", player.BasePhysical);
  m_layout.setText("label_count_value_2", whatOpensAt(player.BaseLevel));
}

void LevelUpPanel::celebrate() {
  m_layout.playAnimation("Animation0");
  for (const std::string_view file : kConfettiFiles) {
    Node* confetti = Particles::create(file);
    confetti->setPosition(kConfettiSource);
    touchGroup()->addChild(confetti);
  }
  SoundMgr::instance()->playEffect("sound/se_win.mp3");
}
