/*
 * Sorts the shop table into five tabs once, then creates the cells of a tab when it is first
 * shown. A tap on a cell stores the shop id in m_selection and opens a claim box or a purchase
 * box, depending on the price. The box's answer comes back to a callback that reads m_selection
 * and sends the purchase. The rows, cells and grid of a tab stay in m_tabs, so returning to it
 * rebuilds nothing.
 */
#include "Classes/screens/shop/ShopLayer.h"

#include <algorithm>

#include "Classes/modules/TradeModule.h"
#include "Classes/screens/shop/BuyGoodsTipsLayer.h"
#include "Classes/ui/goods/DiamondCheck.h"
#include "Classes/ui/goods/GetGoodsTipsLayer.h"
#include "Classes/ui/goods/ShopPurchase.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/lookups/Packs.h"

using namespace engine;

namespace {

struct TabWidgets {
  SHOPTYPE tab;
  std::string_view image;
  std::string_view caption;
  std::string_view list;
};

// attachTab looks a row up by the tab's number minus one, so the rows must stay in the order of
// the SHOPTYPE values.
constexpr TabWidgets kTabs[] = {
    {SHOPTYPE::Common, "dyimg_common", "dylab_common", "dylv_commonlist"},
    {SHOPTYPE::Skill, "dyimg_skill", "dylab_skill", "dylv_skilllist"},
    {SHOPTYPE::Equipment, "dyimg_equipment", "dylab_equipment", "dylv_equipmentlist"},
    {SHOPTYPE::Servant, "dyimg_servant", "dylab_servant", "dylv_servantlist"},
    {SHOPTYPE::Pack, "dyimg_pack", "dylab_pack", "dylv_pack"},
};

constexpr std::string_view kSelectedTab = "cocosui/label_1_2.png";
constexpr std::string_view kNormalTab = "cocosui/label_1_1.png";

constexpr size_t kRowsPerBounce = 6;
constexpr Size kCellSize{228, 168};
constexpr int kDialogZ = 20;
constexpr int kLowestPrice = 1;

const CommonshopElement& goodsOf(int shopId) {
  return CommonshopTable::instance()->getCommonshopElement(shopId);
}

}  // namespace

bool ShopLayer::init(SHOPTYPE tab) {
  loadLayout("cocosui/commonshop.json", TouchPriority::Window);
  m_layout.onTap("dybtn_close", [this] { menuCloseEvent(); });
  // The layout supplies both caption colours: the common tab is read as the selected one and the
  // skill tab as a normal one. They have to be read before showShop, which recolours the captions.
  m_selectedColor = m_layout.label("dylab_common").color();
  m_normalColor = m_layout.label("dylab_skill").color();

  const auto goods = goodsByTab(CommonshopTable::instance()->getAllCommonshopElement());
  for (const TabWidgets& widgets : kTabs) {
    // The goods must be in place before showShop, which fills the opening tab from them.
    this->tab(widgets.tab).goods = goods[static_cast<size_t>(widgets.tab) - 1];
    attachTab(widgets.tab);
  }
  showShop(tab);
  return true;
}

std::array<std::vector<CommonshopElement>, 5> ShopLayer::goodsByTab(
    const std::vector<CommonshopElement>& rows) {
  std::array<std::vector<CommonshopElement>, 5> tabs;
  for (const CommonshopElement& row : rows) {
    // Types count from 1 and the array from 0: type 1 goes to tabs[0] and type 5 to tabs[4], while
    // 0 or 6 is left out. The check also keeps the subtraction from wrapping around.
    if (row.type >= 1 && row.type <= static_cast<int>(tabs.size())) {
      tabs[static_cast<size_t>(row.type) - 1].push_back(row);
    }
  }
  return tabs;
}

void ShopLayer::attachTab(SHOPTYPE shopType) {
  const TabWidgets& widgets = kTabs[static_cast<size_t>(shopType) - 1];
  ListView& list = m_layout.list(widgets.list);
  // The tab is captured along with the layer because the grid reports an index that has a meaning
  // only within its own tab.
  tab(shopType).grid.attach(
      list, {PagedGrid::columnsOf(list), kRowsPerBounce, kCellSize},
      [this, shopType](size_t index) { menuSelectGoodsEvent(shopType, index); });
  m_layout.onTap(widgets.image, [this, shopType] { switchTab(shopType); });
}

void ShopLayer::switchTab(SHOPTYPE tab) {
  // The floating tip of a claimed pack may stay while the packs are looked at.
  if (tab != SHOPTYPE::Pack) GameMainScene::hideTips();
  showShop(tab);
}

void ShopLayer::showShop(SHOPTYPE shopType) {
  m_current = shopType;
  Tab& shown = tab(shopType);
  if (!shown.isFilled) {
    shown.isFilled = true;
    const bool showsSelection = shopType != SHOPTYPE::Pack;
    // The tab is captured by reference, which holds because it lives in m_tabs as long as the
    // layer does. Each new cell is also recorded in cells, where ChangePackGet looks for it.
    shown.grid.fill(shown.goods.size(), [&shown, showsSelection](size_t index) {
      ShopItem* cell = shown.cells.emplace_back(ShopItem::create(shown.goods[index].shop_id));
      return cell->asCell(showsSelection);
    });
  } else {
    // One past the last index, so it matches none of the tab's goods.
    shown.grid.select(shown.goods.size());
  }
  setSelectState(shopType);
  // The choice made in another tab must not carry over to this one.
  m_selection = -1;
  for (const TabWidgets& widgets : kTabs) {
    ListView& list = m_layout.list(widgets.list);
    // All five lists belong to one layout, so the others are disabled and only the current one
    // takes input.
    list.setEnabled(widgets.tab == shopType);
    if (widgets.tab == shopType) list.jumpToPercent(0);
  }
}

void ShopLayer::setSelectState(SHOPTYPE shopType) {
  for (const TabWidgets& widgets : kTabs) {
    const bool isSelected = widgets.tab == shopType;
    ImageView& image = m_layout.image(widgets.image);
    image.load(isSelected ? kSelectedTab : kNormalTab);
    // The open tab's own image is not touchable, so a tap cannot switch to the tab already shown.
    image.setTouchable(!isSelected);
    m_layout.label(widgets.caption).setColor(isSelected ? m_selectedColor : m_normalColor);
  }
}

void ShopLayer::ChangePackGet(const CommonshopElement& goods) {
  if (Packs::claimedBit(goods.item_id) == 0) return;
  const auto& cells = tab(SHOPTYPE::Pack).cells;
  // The search goes by shop id because cells may not hold every pack yet. A pack without a cell is
  // skipped here, and ShopItem reads its claimed mark when the cell is made.
  const auto cell = std::ranges::find(cells, goods.shop_id, &ShopItem::getGoodsID);
  if (cell != cells.end()) (*cell)->SetGet();
}

void ShopLayer::menuSelectGoodsEvent(SHOPTYPE shopType, size_t index) {
  const CommonshopElement& goods = tab(shopType).goods.at(index);
  // Stored before a box opens, since both callbacks take the goods from here and not from the box.
  m_selection = goods.shop_id;
  GameMainScene::hideTips();
  if (goods.diamond_num < kLowestPrice) {
    addChild(GetGoodsTipsLayer::create(m_selection, {this, &ShopLayer::OnClickGet}), kDialogZ);
  } else {
    addChild(BuyGoodsTipsLayer::create(m_selection, {this, &ShopLayer::makesure}), kDialogZ);
  }
}

void ShopLayer::makesure(Node* box) {
  if (!UITipLayer::isOk(box)) return;
  // Free packs skip this check, as OnClickGet handles them.
  if (!DiamondCheck::affords(goodsOf(m_selection).diamond_num)) return;
  m_buyResult = buyInShop(*this, m_selection);
}

void ShopLayer::OnClickGet(Node* box) {
  if (UITipLayer::isOk(box)) buyInShop(*this, m_selection);
}

void ShopLayer::menuCloseEvent() {
  GameMainScene::hideTips();
  close();
  TradeModule::instance()->SetViewPage(nullptr);
}
