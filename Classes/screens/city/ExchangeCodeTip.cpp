/*
 * Fills the gift dialog's cells from one of two sources. For a code of the tables, column n of the
 * gift's row goes to cell n; for a server reply, ids are sorted by range and the items are packed
 * into the leading cells. The reply is walked twice, because the servant's cell can be placed only
 * once the number of items is known.
 */
#include "Classes/screens/city/ExchangeCodeTip.h"

#include <array>

#include "Classes/ui/goods/GetGoodsTipsLayer.h"
#include "cscommon/protocol/FixedArray.h"

using namespace engine;

namespace {

constexpr int kGiftColumns = 5;
constexpr int kServantCell = 8;
constexpr int kItemsInARow = 3;

/// A gift code's reply counts ids from a million up to two million as items.
constexpr bool isReplyItem(int id) { return id >= 1'000'000 && id < 2'000'000; }
constexpr bool isReplyServant(int id) { return id >= 900'000 && id <= 999'999; }

// Takes two lookups: the code's row names a gift id, and that id picks the row with the name and
// the items.
const Act03Element& giftOfCode(int excodeid) {
  const Act04Element& code = Act04Table::instance()->getAct04Element(excodeid);
  return Act03Table::instance()->getAct03Element(code.giftid);
}

}  // namespace

bool ExchangeCodeTip::init(int excodeid, CallbackListener listener) {
  setListener(std::move(listener));
  loadLayout("cocosui/getcomfirm.json", TouchPriority::Dialog);
  m_layout.onTap("dybtn_get", [this] { menuEventOk(); });
  m_cells = GetGoodsTipsLayer::bindGiftCells(m_layout);
  const Act03Element& gift = giftOfCode(excodeid);
  m_layout.setText("dylab_materialname", gift.name);
  for (int column = 1; column <= kGiftColumns; ++column) {
    const Packs::Item item = g_getItemAndCount(column, gift);
    // An empty column leaves its cell alone and the later ones do not move up, unlike the items of
    // a reply.
    if (item.id != Packs::kNothing) m_cells[column - 1].creatGood(item.id, item.count);
  }
  return true;
}

bool ExchangeCodeTip::init(const SCExchangeGiftWraper& reply) {
  loadLayout("cocosui/getcomfirm_1.json", TouchPriority::Dialog);
  m_layout.onTap("dybtn_get", [this] { menuEventSure(); });
  showReply(reply);
  return true;
}

Packs::Item ExchangeCodeTip::g_getItemAndCount(int column, const Act03Element& gift) {
  const std::array<Packs::Item, kGiftColumns> items{{{gift.item_id1, gift.item_num1},
                                                     {gift.item_id2, gift.item_num2},
                                                     {gift.item_id3, gift.item_num3},
                                                     {gift.item_id4, gift.item_num4},
                                                     {gift.item_id5, gift.item_num5}}};
  return elementOr(items, column - 1);
}

Vec2 ExchangeCodeTip::servantCellPlace(int items) {
  // The reply's cells stand three to a row, 190 apart from x 60, in rows at these heights; the
  // servant's cell follows the last item, on its row.
  constexpr float kCellStep = 190;
  constexpr float kFirstCellX = 60;
  constexpr std::array<float, 3> kRowY = {327, 263, 200};
  // Three items still count as the first row, so the servant stands fourth there, at x 630 and y
  // 327. Four items put it on the second row, at x 250 and y 263.
  const int row = items <= kItemsInARow ? 0 : items <= 2 * kItemsInARow ? 1 : 2;
  return {kCellStep * static_cast<float>(items - kItemsInARow * row) + kFirstCellX, kRowY[row]};
}

void ExchangeCodeTip::showReply(const SCExchangeGiftWraper& reply) {
  int items = 0;
  for (int index = 0; index < std::ssize(reply.itemid); ++index) {
    if (isReplyItem(reply.getitemid(index))) ++items;
    if (isReplyServant(reply.getitemid(index))) m_hasServant = true;
  }
  // Has to follow the count and the servant flag, which it reads, and precede the second pass,
  // which fills the cells it binds.
  initGoodServent(items);

  int nextItemCell = 0;
  for (int index = 0; index < std::ssize(reply.itemid); ++index) {
    const int id = reply.getitemid(index);
    const int count = reply.num[index];
    // A count of zero still gets its cell; only a negative count or an id of zero or less is
    // passed over.
    if (count < 0 || id <= 0) continue;
    if (isReplyServant(id)) {
      if (m_hasServant) m_cells[kServantCell - 1].createServantGood(id, count);
    } else if (nextItemCell < items) {
      m_cells[nextItemCell++].creatGood(id, count);
    }
  }
}

void ExchangeCodeTip::initGoodServent(int items) {
  m_cells = GetGoodsTipsLayer::bindGiftCells(m_layout);
  if (m_hasServant) m_layout.get("dypan_item8").setPosition(servantCellPlace(items));
}
