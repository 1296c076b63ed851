/*
 * Fills one row of the random tower list: the base class loads the layout and sets up the buttons,
 * then the opponents from the table go into numbered slots, each with its head and the name of the
 * skill it lends.
 */
#include "Classes/screens/tower/RandomTowerItemDetail.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/tables/SkillTables.h"

namespace {

/// One of a row's opponent slots: its picture, its head and the skill it lends, shown and hidden
/// together.
struct HeroItem {
  engine::Widget& picture;
  engine::ImageView& icon;
  engine::Widget& skill;

  void setVisible(bool visible) const {
    picture.setVisible(visible);
    icon.setVisible(visible);
    skill.setVisible(visible);
  }
};

}  // namespace

bool RandomTowerItemDetail::init(const EventDisplayElement& row, int index) {
  loadRow("cocosui/zhuxianjuqing.json", index,
          LogicPlayer::instance()->getRandomTower(index).ResetLeft);

  const std::array enemies = {std::pair{row.ENEMY1, row.EFFECTID1},
                              std::pair{row.ENEMY2, row.EFFECTID2},
                              std::pair{row.ENEMY3, row.EFFECTID3}};
  int slot = 0;
  for (const auto& [enemy, skill] : enemies) {
    // An enemy of -1 takes no slot, so with ENEMY1 at -1 the second enemy and EFFECTID2 go to slot
    // 1.
    if (enemy == -1) continue;
    // The skill stays with its opponent as the slots close up.
    ++slot;
    const HeroItem item{m_layout.get(fmt::format("dyimg_opponent{}", slot)),
                        m_layout.image(fmt::format("dyimg_icon{}", slot)),
                        m_layout.get(fmt::format("dylab_skill{}", slot))};
    m_layout.setText(fmt::format("dylab_skill{}", slot),
                     SkillTable::instance()->getSkillElement(skill).NAME);
    item.icon.load(ServantLook::modelOfFighter(enemy).HEAD);
    // Slots are switched on here but not off: those left over keep the state that the layout file
    // gives them.
    item.setVisible(true);
  }
  return true;
}

void RandomTowerItemDetail::setValueGrade(std::string_view text) {
  m_layout.setText("dylab_value_grade", text);
}
