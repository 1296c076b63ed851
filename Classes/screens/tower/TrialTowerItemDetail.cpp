/*
 * Fills one row of the trial tower list from its display element: init loads the shared row layout
 * and the monsters' heads, and the setters add the texts and the closed state afterwards.
 */
#include "Classes/screens/tower/TrialTowerItemDetail.h"

#include <fmt/core.h>

#include <array>

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/tower/TowerListBase.h"
#include "Classes/ui/servant/ServantLook.h"

namespace {

/// One of a row's monster slots: its picture and its head, shown and hidden together.
struct Monster {
  engine::Widget& picture;
  engine::ImageView& icon;

  void setVisible(bool visible) const {
    picture.setVisible(visible);
    icon.setVisible(visible);
  }
};

}  // namespace

bool TrialTowerItemDetail::init(const TowerDisplayElement& row, int index) {
  loadRow("cocosui/shilianta_2.json", index,
          LogicPlayer::instance()->getTrialTower(index).ResetLeft);

  const std::array enemies = {row.ENEMY1, row.ENEMY2, row.ENEMY3,
                              row.ENEMY4, row.ENEMY5, row.ENEMY6};
  int slot = 0;
  for (const int enemy : enemies) {
    // An enemy of -1 is an empty place and uses up no slot, so the heads close up: enemies 7, -1,
    // 9 fill slots 1 and 2.
    if (enemy == -1) continue;
    ++slot;
    const Monster monster{m_layout.get(fmt::format("dyimg_opponent{}", slot)),
                          m_layout.image(fmt::format("dyimg_icon{}", slot))};
    monster.icon.load(ServantLook::modelOfFighter(enemy).HEAD);
    monster.setVisible(true);
  }
  return true;
}

// Works in one direction only: true changes nothing, so a closed row can't be opened again through
// this call.
void TrialTowerItemDetail::setIsOpen(bool open) {
  if (open) return;
  for (engine::Widget* button : {&getResetBtn(), &getEnterBtn()}) {
    button->setBright(false);
    // This overwrites the tower's index, which the tap handlers read, so it has to follow loadRow
    // and any other step that sets it.
    button->setUserData(TowerListBase::kClosed);
  }
}

void TrialTowerItemDetail::setOpenDate(std::string_view text) {
  m_layout.setText("dylab_tip2", text);
}

void TrialTowerItemDetail::setPriceType(std::string_view text) {
  m_layout.setText("dylab_tip1", text);
}
