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

  /// The pack's item columns count from 1 to 7; any other is empty.
  static Packs::Item g_getItemAndCount(int column, const PackElement& pack);

 private:
  void initGoodServent();
  void showPack(const PackElement& pack);
  void showContents(const PackElement& pack);

  std::vector<GoodTipServent> m_cells;
};
