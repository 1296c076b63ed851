/*
 * Shows what a shop entry holds before the player takes it. The layout's cells are bound first,
 * then the entry's type decides the rest: an item gives only its name, while a pack gives its
 * name, perhaps a VIP badge, and its items and servants spread over the cells.
 */
#include "Classes/ui/goods/GetGoodsTipsLayer.h"

#include <fmt/core.h>

#include "cscommon/protocol/FixedArray.h"
#include "cscommon/tables/ItemTables.h"

namespace {

/// Seven items and two servants.
constexpr int kCellCount = 9;

// In the order of the VIP pack ids, without gaps: the range from kFirstVipPack to kLastVipPack
// must not hold more ids than there are pictures here.
constexpr std::string_view kVipBadges[] = {"cocosui/V_vip1.png", "cocosui/V_vip3.png",
                                           "cocosui/V_vip6.png", "cocosui/V_vip10.png",
                                           "cocosui/V_vip13.png"};

}  // namespace

bool GetGoodsTipsLayer::init(int shopId, CallbackListener listener) {
  setListener(std::move(listener));
  loadLayout("cocosui/getcomfirm.json", TouchPriority::Dialog);
  m_layout.onTap("dybtn_get", [this] { menuEventOk(); });
  // The cells must be bound before showPack, which fills them through m_cells.
  m_cells = bindGiftCells(m_layout);

  const CommonshopElement& goods = CommonshopTable::instance()->getCommonshopElement(shopId);
  if (goods.goodtype == GoodType::Item) {
    m_layout.setText("dylab_materialname",
                     ItemTable::instance()->getItemElement(goods.item_id).NAME);
  } else if (goods.goodtype == GoodType::Pack) {
    showPack(PackTable::instance()->getPackElement(goods.item_id));
  }
  return true;
}

// Columns count from one and the list from zero, so column 1 reads element 0.
Packs::Item GetGoodsTipsLayer::g_getItemAndCount(int column, const PackElement& pack) {
  return elementOr(Packs::itemsOf(pack), column - 1);
}

std::vector<GoodTipServent> GetGoodsTipsLayer::bindGiftCells(const Layout& dialog) {
  // The badge starts hidden, and only a VIP pack shows it again.
  dialog.setVisible("dyimg_Image_128", false);
  const Layout blank = dialog.within("dypan_item");
  for (const auto* part : {"dylab_name", "dylab_materialnum", "dyimg_materialicon"}) {
    blank.setVisible(part, false);
  }
  std::vector<GoodTipServent> cells;
  for (int cell = 1; cell <= kCellCount; ++cell) {
    cells.push_back(GoodTipServent::create(dialog.within(fmt::format("dypan_item{}", cell))));
  }
  return cells;
}

void GetGoodsTipsLayer::showPack(const PackElement& pack) {
  // An invalid pack leaves the dialog without a name or contents, but its button still works.
  if (!pack.valid) return;
  m_layout.setText("dylab_materialname", pack.name);
  if (pack.pack_id >= Packs::kFirstVipPack && pack.pack_id <= Packs::kLastVipPack) {
    m_layout.setImage("dyimg_Image_128", kVipBadges[pack.pack_id - Packs::kFirstVipPack]);
    m_layout.setVisible("dyimg_Image_128", true);
  }
  showContents(pack);
}

void GetGoodsTipsLayer::showContents(const PackElement& pack) {
  // Each item keeps the cell of its column, and the servants take the first cells left over.
  const std::vector<Packs::Servant> servants = Packs::servantsOf(pack);
  auto servant = servants.begin();
  // With items in columns 1 and 3 and two servants, the servants land in cells 2 and 4. The column
  // advances for every cell, filled or not, which keeps the items in place. Servants beyond the
  // free cells aren't shown.
  for (int column = 1; const GoodTipServent& cell : m_cells) {
    const Packs::Item item = g_getItemAndCount(column++, pack);
    if (item.id != Packs::kNothing) {
      cell.creatGood(item.id, item.count);
    } else if (servant != servants.end()) {
      cell.createHeroGood(servant->heroId, servant->tone);
      ++servant;
    }
  }
}
