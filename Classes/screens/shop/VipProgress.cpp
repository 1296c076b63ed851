/*
 * Turns the diamonds a player has topped up into a level, a percentage and a remainder, then
 * writes these to a header layout. The sum is measured from zero against the full price of the
 * next level, not from the level before.
 */
#include "Classes/screens/shop/VipProgress.h"

#include <algorithm>

#include "Classes/ui/goods/VipUtill.h"
#include "Classes/ui/kit/Layout.h"
#include "cscommon/protocol/SyncedValues.h"
#include "cscommon/tables/PlayerTables.h"

VipProgress VipProgress::of(const SyncedValues& player) {
  const int level = player.VipLevel;
  // The top level has no next row to look up, so the bar is full and missingDiamonds keeps its
  // default 0.
  if (level >= VipUtill::kTopLevel) return {.level = level, .percent = 100};

  const int64_t total = int64_t{player.ChargeTotal} + player.DiamondFromGmChangeVipLevel;
  const int price = VipprerogativeTable::instance()->getVipprerogativeElement(level + 1).PRICE;
  // With a price of 500, a total of 125 gives 25 percent and 375 missing; a total of 600 gives 100
  // and 0. A price of 0 gives 0 percent instead of a division by zero.
  const int64_t percent = price > 0 ? std::clamp<int64_t>(total * 100 / price, 0, 100) : 0;
  // The new level may come a moment after the top-up that earned it.
  return {.level = level,
          .percent = static_cast<int>(percent),
          .missingDiamonds = std::max<int64_t>(price - total, 0)};
}

void VipProgress::show(const Layout& layout, std::string_view missingLabel) const {
  const bool isAtTop = level >= VipUtill::kTopLevel;
  layout.setVisible("dylab_text1", !isAtTop);
  layout.setVisible("dylab_text3", isAtTop);
  layout.setText(missingLabel, missingDiamonds);
  layout.setText("dyalab_cur_level", level);
  layout.setText("dyalab_next_level", int64_t{level} + 1);
  layout.bar("dysld_exp_vip").setPercent(static_cast<float>(percent));
}
