#pragma once

#include <vector>

#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/GoodTipServent.h"
#include "cscommon/lookups/Packs.h"
#include "cscommon/protocol/Replies.h"

/// What a gift code gives. For a code of the tables it shows the gift of its row, and its button
/// tells the listener, which takes the gift. For any other code it shows what the server granted,
/// the items in the first cells and a servant in a cell after them, and its button only closes.
class ExchangeCodeTip : public UITipLayer {
 public:
  static ExchangeCodeTip* create(int excodeid, CallbackListener listener) {
    return engine::create<ExchangeCodeTip>(excodeid, std::move(listener));
  }
  static ExchangeCodeTip* create(const SCExchangeGiftWraper& reply) {
    return engine::create<ExchangeCodeTip>(reply);
  }
  bool init(int excodeid, CallbackListener listener);
  bool init(const SCExchangeGiftWraper& reply);

  /// The gift's item columns count from 1 to 5; any other is empty.
  static Packs::Item g_getItemAndCount(int column, const Act03Element& gift);
  /// Where the servant's cell goes after `items` items, three to a row.
  static engine::Vec2 servantCellPlace(int items);

 private:
  void initGoodServent(int cells);
  void showReply(const SCExchangeGiftWraper& reply);
  void menuEventSure() { menuEventOk(); }

  std::vector<GoodTipServent> m_cells;
  bool m_hasServant = false;
};
