#pragma once

#include <vector>

#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/GoodTipServent.h"
#include "cscommon/lookups/Packs.h"

/// Shows what a free row of the common shop holds. Its one button answers OK; the listener claims.
class GetGoodsTipsLayer : public UITipLayer {
 public:
  static GetGoodsTipsLayer* create(int shopId, CallbackListener listener) {
    return engine::create<GetGoodsTipsLayer>(shopId, std::move(listener));
  }
  bool init(int shopId, CallbackListener listener);

  /// Binds the nine cells "dypan_item1" to "dypan_item9" of a gift dialog, all hidden until they
  /// are given something, and hides the parts that only the shop's tip of one item shows.
  static std::vector<GoodTipServent> bindGiftCells(const Layout& dialog);

  /// The pack's item columns count from 1 to 7; any other is empty.
  static Packs::Item g_getItemAndCount(int column, const PackElement& pack);

 private:
  void showPack(const PackElement& pack);
  void showContents(const PackElement& pack);

  std::vector<GoodTipServent> m_cells;
};
