/*
 * Sells servants that match a grade and a level range set on three scrolling pickers. Each frame
 * reads the row under each picker's marker; once a released picker rests, the candidates are
 * filtered into m_sale and shown page by page. sell plays a burst on the loaded widgets, and the
 * end of the first burst sends the request. From the press until the answer m_selling blocks
 * changes to the sale, and the answer either resets the screen or offers the servants again.
 */
#include "Classes/screens/servant/SwallowHeroLayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Classes/modules/TrainModule.h"
#include "Classes/screens/servant/BookFeeding.h"
#include "Classes/screens/servant/ScreenLink.h"
#include "Classes/screens/servant/ServantSale.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/servant/TeamServantWidget.h"
#include "engine/armature/Armature.h"

using namespace engine;

namespace {

// Each tag is the picker's place in m_pickers plus one, so tag - 1 is the index.
enum PickerTag { kTone = 1, kLowest = 2, kHighest = 3 };

/// A change of this much or less between frames means that a picker has come to rest.
constexpr float kRestingChange = 2;
constexpr Size kRowSize{300, 130};
constexpr float kCellWidth = 100;
constexpr int kEffectZ = 2;

/// Shared by the three pickers, and kept for as long as the game runs.
std::optional<float> lastSeenHeight;

LogicPlayer& player() { return *LogicPlayer::instance(); }

}  // namespace

bool SwallowHeroLayer::compare(const LogicServant& a, const LogicServant& b) {
  return Roster::strongestFirst(a, b);
}

bool SwallowHeroLayer::init() {
  loadLayout("cocosui/hero_sale.json");
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  linkDevelopmentTabs(m_layout, {"dyimg_property", "dyimg_skill", "dyimg_refresh"});
  m_layout.onTap("dybtn_confirm", [this] { sell(); });
  m_layout.onTap("dybtn_clearcondition", [this] {
    if (!m_selling) cleanCondition();
  });
  m_layout.setText("dylab_coin", "0");
  m_layout.setVisible("dyimg_redpt", BookFeeding::hasAnyBook(player()));
  m_notice.attach(m_layout.label("dylab_message"), &m_layout.get("dyimg_messagebg"));
  m_layout.list("dylv_herolist").onScroll([this](ScrollEvent event) {
    if (event == ScrollEvent::BounceBottom) updateListDynamic();
  });

  const std::pair<std::string_view, std::string_view> pickers[] = {
      {"dylv_tone", "dyimg_toneSelect"},
      {"dylv_lvdown", "dyimg_leveldownSelect"},
      {"dylv_lvup", "dyimg_levelupSelect"}};
  // The pickers must be bound before initConditionList fills their lists, and filled before tick
  // reads them.
  for (size_t index = 0; index < m_pickers.size(); ++index) {
    const int tag = static_cast<int>(index) + 1;
    m_pickers[index] = {.tag = tag,
                        .list = &m_layout.list(pickers[index].first),
                        .marker = &m_layout.get(pickers[index].second)};
    // A step of the wheel settles the picker as a finger that lets go of it does.
    m_pickers[index].list->onWheel([this, tag] { awaitSnap(tag); });
  }
  initConditionList();
  everyFrame([this] { tick(); });
  return true;
}

void SwallowHeroLayer::initCandidates() {
  m_candidates.clear();
  for (const servantInfo& entry :
       Roster::list({.outsideLineUp = true, .order = Roster::inPackOrder})) {
    // Servants in the line-up are left out here, so no filter can put them up for sale.
    m_candidates.push_back(entry.servant);
  }
}

void SwallowHeroLayer::initConditionList() {
  initCandidates();
  for (const LogicServant& servant : m_candidates) {
    m_lowestLevel = std::min(m_lowestLevel, servant.getLevel());
    m_highestLevel = std::max(m_highestLevel, servant.getLevel());
  }
  initListView(m_pickers[kTone - 1], 0, 0, ConditionType::Tone);
  initListView(m_pickers[kLowest - 1], m_lowestLevel, m_highestLevel, ConditionType::LowestLevel);
  initListView(m_pickers[kHighest - 1], m_lowestLevel, m_highestLevel, ConditionType::HighestLevel);
  // Nothing is for sale until a picker has been moved and has come to rest.
  m_sale.clear();
}

void SwallowHeroLayer::initListView(Picker& picker, int from, int to, ConditionType type) {
  picker.list->clear();
  picker.rows.clear();
  for (const ServantSale::PickerRow& row : ServantSale::pickerRows(type, from, to)) {
    ConditionItem* item = ConditionItem::create(row.type, row.value);
    const int tag = picker.tag;
    item->onTouch([this, tag](Widget&, TouchPhase phase) {
      // A cancelled touch counts as letting go too, so a touch that ends without a normal release
      // still gets its snap.
      if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) awaitSnap(tag);
    });
    picker.list->append(item);
    picker.rows.push_back(item);
    picker.rowHeight = item->size().height;
  }
}

// Only one picker waits at a time: a later call replaces the one still waiting. The filter is not
// affected, since it uses the choices of all three.
void SwallowHeroLayer::awaitSnap(int tag) {
  m_snapTag = tag;
  m_snapPending = true;
}

// The choices are read before the snap is handled, so that the filter and the snap offset come
// from the current frame.
void SwallowHeroLayer::tick() {
  readPicker(m_pickers[kTone - 1], m_tone);
  readPicker(m_pickers[kLowest - 1], m_lowest);
  readPicker(m_pickers[kHighest - 1], m_highest);
  if (m_snapPending && m_snapTag >= kTone && m_snapTag <= kHighest) {
    listViewEndScroll(m_pickers[m_snapTag - 1]);
  }
}

// If no row is under the marker, the last choice and offset stay. If the marker lies on two rows,
// the later row wins.
void SwallowHeroLayer::readPicker(Picker& picker, int& chosen) {
  const Vec2 marker = picker.marker->worldPosition();
  // The grade picker's marker gives the height for all three, so their chosen rows settle on one
  // line.
  const float markerHeight = m_pickers[kTone - 1].marker->worldPosition().y;
  for (ConditionItem* row : picker.rows) {
    const bool under = row->contains(marker);
    row->setSelcet(under);
    if (!under) continue;
    chosen = row->getLevel();
    // With the marker at 300 and the row at 290 this is 10. For rows 40 high, listViewEndScroll
    // then moves the list by 10 - 20 = -10, which puts the row at 280, half a row height from the
    // marker.
    picker.snapOffset = markerHeight - row->worldPosition().y;
  }
}

void SwallowHeroLayer::listViewEndScroll(Picker& picker) {
  const float height = picker.list->innerPosition().y;
  // Rest takes two readings close together. After 100, a reading of 130 is stored and the wait
  // goes on; 131 in the next frame differs by 1 and ends it. The very first reading has nothing to
  // compare with and is only stored.
  if (!lastSeenHeight || std::abs(height - *lastSeenHeight) > kRestingChange) {
    lastSeenHeight = height;
    return;
  }
  // Dropped during a sale as well, so a picker that comes to rest then does not start a filter
  // afterwards.
  m_snapPending = false;
  if (m_selling) return;
  resetSwallowServant(m_tone, m_lowest, m_highest);
  // The chosen row settles under the marker.
  ListJump(*picker.list, picker.snapOffset - picker.rowHeight / 2);
}

void SwallowHeroLayer::ListJump(ListView& list, float offset) {
  const Vec2 inner = list.innerPosition();
  list.setInnerPosition({inner.x, inner.y + offset});
}

// Always filters the full candidates, so a servant removed with takeOff comes back the next time a
// picker settles on conditions it meets.
void SwallowHeroLayer::resetSwallowServant(int tone, int lowest, int highest) {
  std::vector<LogicServant> found = ServantSale::matching(m_candidates, tone, lowest, highest);
  // Stable, so servants that compare as equal keep their pack order.
  std::ranges::stable_sort(found, compare);
  // An unchanged result leaves the list alone, with its loaded pages and its scroll position.
  if (ServantSale::isEqualTwoVector(found, m_sale)) return;
  m_sale = std::move(found);
  updateListView();
}

void SwallowHeroLayer::updateListView() {
  m_layout.list("dylv_herolist").clear();
  m_widgets.clear();
  // m_page is the one-based number of the next page to load, and 1 means that none is loaded yet.
  m_page = 1;
  // Rounds up: with a page size of 9, 20 servants would give 28 / 9 = 3 pages.
  m_pageCount = (m_sale.size() + ServantSale::kPageSize - 1) / ServantSale::kPageSize;
  if (!m_sale.empty()) {
    const size_t end = std::min(ServantSale::kPageSize, m_sale.size());
    for (size_t index = 0; index < end; ++index) loadOnHeroServant(m_sale[index]);
    addListItems(0);
    m_page = 2;
  }
  resetCoinNumber();
}

void SwallowHeroLayer::updateListDynamic() {
  // Page 1 belongs to updateListView; this adds only later pages. With a single page m_page is
  // already 2, past the count.
  if (m_page == 1 || m_page > m_pageCount || m_loading || m_selling) return;
  m_loading = true;
  const size_t from = (m_page - 1) * ServantSale::kPageSize;
  const size_t end = std::min(m_page * ServantSale::kPageSize, m_sale.size());
  for (size_t index = from; index < end; ++index) loadOnHeroServant(m_sale[index]);
  addListItems(from);
  ++m_page;
  m_loading = false;
}

void SwallowHeroLayer::addListItems(size_t from) {
  ListView& list = m_layout.list("dylv_herolist");
  // The bounds of a row are both inclusive. The widgets from this index on must already be in
  // m_widgets, so loadOnHeroServant runs first.
  for (const auto& [first, last] : ServantSale::rowsOf(from, m_widgets.size())) {
    Panel* row = Panel::create(kRowSize);
    for (size_t index = first; index <= last; ++index) {
      TeamServantWidget* widget = m_widgets[index];
      // The column follows from the index in the whole list, so a page has to begin at the start
      // of a row.
      widget->setPosition({kCellWidth * static_cast<float>(index % ServantSale::kRowSize), 0});
      row->addChild(widget);
    }
    list.append(row);
  }
}

void SwallowHeroLayer::loadOnHeroServant(const LogicServant& servant) {
  TeamServantWidget* widget = TeamServantWidget::create(servant);
  ImageView* icon = widget->fetchServantIcon();
  const int packIndex = widget->getServantPackIndex();
  icon->setUserData(packIndex);
  icon->onTap([this, packIndex] { takeOff(packIndex); });
  m_widgets.push_back(widget);
}

void SwallowHeroLayer::resetCoinNumber() {
  // Prices the whole sale, including servants on pages not loaded yet.
  m_layout.setText("dylab_coin", ServantSale::totalPrice(m_sale));
}

void SwallowHeroLayer::takeOff(int packIndex) {
  if (m_selling) return;
  std::erase_if(m_sale,
                [packIndex](const LogicServant& s) { return s.getPackIndex() == packIndex; });
  // Rebuilds from the first page, as the removal shifts the servants behind it and changes the
  // total.
  updateListView();
}

void SwallowHeroLayer::sell() {
  if (m_selling) return;
  if (m_sale.empty() || m_widgets.empty()) {
    return m_notice.show(uiText("wu_man_zu_dang_qian_tiao_jian_de_ying_ling"));
  }
  // What is sold is what the list held at the press, whatever the pickers do meanwhile.
  m_selling = true;
  std::vector<int> indices;
  // Taken from m_sale and not from the widgets, so servants on pages not loaded are sold too. The
  // copy outlives the clearing in finishSale.
  for (const LogicServant& servant : m_sale) indices.push_back(servant.getPackIndex());
  bool first = true;
  for (TeamServantWidget* widget : m_widgets) {
    widget->setWidgetVisible(false);
    Armature* burst = Armature::create("cocosui/ani_shengji.ExportJson", "ani_shengji");
    burst->setName("ani_shengji");
    burst->setPosition(widget->size().center());
    widget->addChild(burst, kEffectZ);
    burst->play(0, Armature::Repeat::Once);
    // Only the first burst carries the callback; one on each would send the request once per
    // widget.
    if (std::exchange(first, false)) {
      burst->onComplete([this, indices] { finishSale(indices); });
    }
  }
}

void SwallowHeroLayer::finishSale(const std::vector<int>& indices) {
  m_layout.list("dylv_herolist").clear();
  m_widgets.clear();
  m_sale.clear();
  // Removed before the answer arrives; a refusal brings them back through initCandidates.
  std::erase_if(m_candidates, [&indices](const LogicServant& servant) {
    return std::ranges::find(indices, servant.getPackIndex()) != indices.end();
  });
  whenAnswered(TrainModule::instance()->swallowHeroServent(indices),
               [this, indices] { answerSale(indices); });
}

// Judges the outcome by the pack itself: the sale succeeded only if none of the sold places holds
// a servant any more. A single one left counts as a refusal.
void SwallowHeroLayer::answerSale(const std::vector<int>& indices) {
  m_selling = false;
  const bool sold = std::ranges::all_of(indices, [](int packIndex) {
    return !Roster::isServant(player().getServantPack(packIndex).IdType);
  });
  if (sold) {
    m_notice.show(uiText("tun_shi_cheng_gong"));
    return cleanCondition();
  }
  // Refused: they are for sale again, as the pickers still ask.
  initCandidates();
  resetSwallowServant(m_tone, m_lowest, m_highest);
}

// Does not ask for a snap, so the sale stays empty after the pickers jump back, until one of them
// is moved again. The next tick reads the new choices.
void SwallowHeroLayer::cleanCondition() {
  m_layout.list("dylv_herolist").clear();
  m_sale.clear();
  m_widgets.clear();
  for (const Picker& picker : m_pickers) picker.list->jumpToPercent(0);
  m_layout.setText("dylab_coin", "0");
}
