/*
 * Shows a tip while a finger rests on an icon. The touch handler creates a hidden `HoldTip` when
 * the touch begins; the tip's own timer fills and shows it, and later touch phases reach it
 * through a weak pointer. That pointer has to be weak because the tip can remove itself first:
 * when the icon goes, when there is no text, or when the finger strays.
 */
#include "Classes/ui/goods/HoldTip.h"

#include "Classes/ui/kit/Layout.h"
#include "cscommon/tables/ItemTables.h"

using namespace engine;

namespace {

constexpr float kHoldSeconds = 0.2f;
constexpr float kHoldRadius = 50;
constexpr int kTipZ = 1000;

// Finds the nearest enclosing list, or null, in which case there is no scrolling to hold back.
ScrollView* listAround(const Node& node) {
  for (Node* outer = node.parent(); outer; outer = outer->parent()) {
    if (auto* list = dynamic_cast<ScrollView*>(outer)) return list;
  }
  return nullptr;
}

std::optional<HoldTip::Text> describeItem(const Widget& icon) {
  const ItemElement& item = ItemTable::instance()->getItemElement(icon.userData());
  if (!item.valid) return std::nullopt;
  return HoldTip::Text{std::string(item.NAME), std::string(item.TEXT)};
}

}  // namespace

void HoldTip::attach(Widget& icon, Node& screen, Describe describe, Select select, RightGap gap) {
  // The handler may outlive the screen, hence the weak reference. The shared pointer lets a later
  // phase find the tip that the first one stored.
  icon.onTouch([screen = Weak(&screen), describe = std::move(describe), select = std::move(select),
                gap, tip = std::make_shared<Weak<HoldTip>>()](Widget& sender, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
      if (!screen) return;
      *tip = engine::create<HoldTip>(sender, describe, gap);
      screen->addChild(*tip, kTipZ);
      return;
    }
    HoldTip* open = *tip;
    // Read before the tip is removed below, so that letting go of an open tip does not also count
    // as a selection.
    const bool shown = open && open->isShown();
    if (phase == TouchPhase::Moved && open) open->followFinger(sender.touch());
    if (phase != TouchPhase::Moved && open) open->removeFromParent();
    if (!shown && select) select();
  });
}

void HoldTip::attachItem(Widget& icon, Node& screen, Select select, RightGap gap) {
  attach(icon, screen, describeItem, std::move(select), gap);
}

// `icon` is the icon's centre. With x 100 in the left half, icon width 80 and tip width 300, the
// tip starts at 140, or at 440 with `TipWidth`. An icon exactly in the middle opens right and up.
Vec2 HoldTip::placeBeside(Vec2 icon, float iconWidth, Size tip, RightGap gap) {
  const bool opensRight = icon.x <= kStageSize.width / 2;
  const bool opensUp = icon.y <= kStageSize.height / 2;
  const float rightGap = gap == RightGap::TipWidth ? tip.width : 0;
  return {opensRight ? icon.x + iconWidth / 2 + rightGap : icon.x - iconWidth / 2 - tip.width,
          opensUp ? icon.y : icon.y - tip.height};
}

bool HoldTip::init(Widget& icon, Describe describe, RightGap gap) {
  m_icon = &icon;
  m_gap = gap;
  m_list = listAround(icon);
  setVisible(false);
  if (m_list) m_listPosition = m_list->innerPosition();
  // An icon that goes away under the finger never hears the touch end.
  everyFrame([this] {
    if (!m_icon || !m_icon->isShownOnStage()) removeFromParent();
  });
  after(kHoldSeconds, [this, describe = std::move(describe)] { show(describe); });
  return true;
}

void HoldTip::show(const Describe& describe) {
  const std::optional<Text> text = m_icon ? describe(*m_icon) : std::nullopt;
  // Removing the tip here makes the coming release count as one without a tip.
  if (!text) return removeFromParent();

  const Layout tip = Layout::load("cocosui/itemtip_1.json");
  tip.setText("dylab_Name", text->name);
  tip.setText("dylab_Text", text->description);
  Widget& box = tip.root();
  box.setPosition(
      toLocal(placeBeside(m_icon->worldPosition(), m_icon->size().width, box.size(), m_gap)));
  addChild(&box);
  setVisible(true);
}

// Once the tip shows, each move puts the list back where it was when the touch began. Before that
// the list may scroll, and a finger that strays 50 or more, such as 30 across and 40 up, cancels
// the tip.
void HoldTip::followFinger(const Touch& touch) {
  if (isVisible()) {
    if (m_list) m_list->setInnerPosition(m_listPosition);
  } else if ((touch.position - touch.start).length() >= kHoldRadius) {
    removeFromParent();
  }
}
