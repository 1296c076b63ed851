/*
 * Runs the exchange panel: a grid with one unit per arena table row, each priced by that row's
 * RING and paid from the player's arena score. attach must come first, as it detaches the template
 * unit and stores the callbacks. open rebuilds the units and selects the first; picking another
 * recounts what the score buys and tells the owner. Confirming only hands the entry to the send
 * callback, so the units keep their old figures until recount or open runs.
 */
#include "Classes/screens/arena/ArenaExchange.h"

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/arena/ArenaRules.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/goods/HoldTip.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/SocialTables.h"

using namespace engine;

namespace {

constexpr size_t kUnitsPerLine = 4;
constexpr size_t kEveryLine = 1000;
constexpr int kBoxZ = 100;

const std::vector<ArenaElement>& platforms() {
  return ArenaTable::instance()->getAllArenaElement();
}

int score() { return LogicPlayer::instance()->ArenaIntegral; }

int ringOf(int entry) {
  // An entry outside the table costs 0 instead of reading past its end.
  return entry >= 0 && entry < std::ssize(platforms()) ? platforms()[entry].RING : 0;
}

void setTouchable(const Layout& layout, std::string_view name, bool touchable) {
  layout.get(name).setTouchable(touchable);
}

}  // namespace

void ArenaExchange::attach(LayoutLayer& screen, const Layout& panel,
                           std::function<void(int entry)> send, std::function<void()> changed) {
  m_screen = &screen;
  m_panel = panel;
  m_send = std::move(send);
  m_changed = std::move(changed);
  m_blankUnit = panel.within("dypan_change_unit");
  m_blankUnit.root().removeFromParent();
  m_blankUnit.root().setVisible(true);
  m_panel.onTap("dybtn_change", [this] { confirm(); });
  m_panel.onTap("dybtn_changecls", [this] { close(); });
  ListView& list = m_panel.list("dylv_list2");
  m_grid.attach(list, {kUnitsPerLine, kEveryLine, m_blankUnit.root().size()},
                [this](size_t index) { selectEntry(index); });
}

void ArenaExchange::open() {
  m_panel.root().setVisible(true);
  m_panel.root().setTouchable(true);
  m_panel.list("dylv_list2").setTouchable(true);
  // fill makes a new unit for each platform, so those of the last opening are dropped first.
  m_units.clear();
  m_grid.fill(platforms().size(), [this](size_t index) { return makeUnit(index); });
  m_grid.select(0);
  // Called directly, since selectEntry ignores the entry already held, and m_entry starts at 0;
  // the score may also have changed since the last opening.
  countEntry(0);
}

void ArenaExchange::close() {
  m_panel.root().setVisible(false);
  m_panel.root().setTouchable(false);
  m_panel.list("dylv_list2").setTouchable(false);
  for (const Layout& unit : m_units) {
    unit.root().setTouchable(false);
    setTouchable(unit, "dyimg_icon", false);
  }
  m_panel.setText("dylab_score", score());
}

PagedGrid::Cell ArenaExchange::makeUnit(size_t index) {
  const ArenaElement& platform = platforms()[index];
  const ItemElement& item = ItemTable::instance()->getItemElement(platform.ARENA);
  const Layout& unit = m_units.emplace_back(m_blankUnit.clone());
  unit.root().setTouchable(true);
  // showUnits reads this index back to find the price, so it is set before the first showUnits
  // call.
  unit.root().setUserData(static_cast<int>(index));
  unit.setText("dylab_unitname", item.NAME);
  ImageView& icon = unit.image("dyimg_icon");
  icon.load(item.RESOURCES);
  icon.setTouchable(true);
  icon.setUserData(platform.ARENA);
  HoldTip::attachItem(icon, *m_screen, [this, index] {
    m_grid.select(index);
    selectEntry(index);
  });
  showUnits(unit);
  return {&unit.root(), &unit.root(), &unit.get("dyimg_slct")};
}

void ArenaExchange::showUnits(const Layout& unit) {
  const int ring = ringOf(unit.root().userData());
  const int units = ArenaRules::unitsOnOffer(score(), ring);
  unit.setText("dylab_num", Goods::timesText(units));
  // The cost is for all the units on offer: 3 units at a RING of 50 show 150.
  unit.setText("dylab_unitcost", ring * units);
}

void ArenaExchange::recount() {
  for (const Layout& unit : m_units) showUnits(unit);
  countEntry(m_entry);
}

void ArenaExchange::selectEntry(size_t index) {
  const int entry = static_cast<int>(index);
  if (entry == m_entry) return;
  countEntry(entry);
}

void ArenaExchange::countEntry(int entry) {
  m_entry = entry;
  m_count = ArenaRules::unitsAffordable(score(), ringOf(entry));
  if (m_changed) m_changed();
}

void ArenaExchange::confirm() {
  // Too low a score opens a tip box and sends nothing.
  if (m_count < 1) {
    m_screen->addChild(
        UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("nin_de_dui_huan_ji_fen_bu_zu")), kBoxZ);
    return;
  }
  m_send(m_entry);
}
