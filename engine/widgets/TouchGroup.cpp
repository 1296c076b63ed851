/*
 * Finds the widget under a touch by searching the tree from the front, then keeps it and the
 * scroll views around it until the touch is over. onTouchBegan() stores them, onTouchMoved() may
 * hand the finger to one of the views, and finish() lets go and tells the target Ended or
 * Cancelled. The references are weak and tested on the way, since a handler may remove widgets in
 * the middle of a touch.
 */
#include "engine/widgets/TouchGroup.h"

#include <algorithm>
#include <utility>

#include "engine/Director.h"

namespace engine {
namespace {

bool letsTouchesIn(const Node& node) {
  const auto* widget = dynamic_cast<const Widget*>(&node);
  if (!widget) return node.isVisible();
  return widget->isEnabled() && (widget->isVisible() || widget->isTouchableWhileHidden());
}

bool isOpenToTouches(const Node& node) {
  return letsTouchesIn(node) && (!node.parent() || isOpenToTouches(*node.parent()));
}

/// Whether the point is on the widget, or on a child that passes its touches to it.
bool covers(const Widget& widget, Vec2 point) {
  if (widget.contains(point)) return true;
  // A touchable child is left out, as it takes its own touches.
  return !widget.clipsChildren() && std::ranges::any_of(widget.children(), [point](Node* node) {
    const auto* child = dynamic_cast<Widget*>(node);
    return child && child->isShown() && !child->isTouchable() && covers(*child, point);
  });
}

Widget* topmostAt(Node& node, Vec2 point);

Widget* topmostAmongChildren(Node& node, Vec2 point) {
  // What a list does not draw cannot be touched, and a long list draws few of its rows.
  const auto* view = node.parent() ? dynamic_cast<const ScrollView*>(node.parent()) : nullptr;
  // Backwards, since later children are drawn over earlier ones.
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    if (view && view->isOutOfReach(**child)) continue;
    if (Widget* hit = topmostAt(**child, point)) return hit;
  }
  return nullptr;
}

Widget* topmostAt(Node& node, Vec2 point) {
  if (!letsTouchesIn(node) || dynamic_cast<TouchGroup*>(&node)) return nullptr;
  auto* widget = dynamic_cast<Widget*>(&node);
  if (widget && widget->clipsChildren() && !widget->contains(point)) return nullptr;
  if (node.isVisible()) {
    if (Widget* hit = topmostAmongChildren(node, point)) return hit;
  }
  // Children were asked first, so a button wins over the panel it lies on.
  return widget && widget->isTouchable() && covers(*widget, point) ? widget : nullptr;
}

}  // namespace

TouchGroup* TouchGroup::create(int priority) {
  TouchGroup* group = make<TouchGroup>();
  group->setTouchPriority(priority);
  return group;
}

// Starts at the children, because topmostAt() turns away every touch group, this one too.
Widget* TouchGroup::widgetAt(Vec2 point) { return topmostAmongChildren(*this, point); }

std::vector<Weak<ScrollView>> TouchGroup::viewsAround(Widget& widget) const {
  std::vector<Weak<ScrollView>> views;
  for (Node* node = &widget; node && node != this; node = node->parent()) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && view->isTouchable()) views.emplace_back(view);
  }
  return views;
}

bool TouchGroup::onTouchBegan(const Touch& touch) {
  Widget* target = widgetAt(touch.position);
  if (!target) return false;

  m_target = target;
  m_scrolling = nullptr;
  m_views = viewsAround(*target);
  for (ScrollView* view : m_views) view->grab();
  target->receive(TouchPhase::Began, touch, true);
  return true;
}

void TouchGroup::onTouchMoved(const Touch& touch) {
  // The views are tried innermost first and the first to match keeps the touch: a move of (14, 4)
  // passes over a vertical list to a horizontal view around it.
  for (ScrollView* view : m_views) {
    if (!m_scrolling && view && view->isScrollGesture(touch.position - touch.start))
      m_scrolling = view;
  }
  if (m_scrolling) m_scrolling->drag(touch.position - touch.previous);

  Widget* target = m_target;
  if (target && target->isOnStage()) {
    target->receive(TouchPhase::Moved, touch, isStillOn(*target, touch.position));
  }
}

bool TouchGroup::isStillOn(const Widget& target, Vec2 point) const {
  // Once a view scrolls this is false, so letting go is no tap.
  return !m_scrolling && target.isTouchable() && isOpenToTouches(target) && covers(target, point);
}

void TouchGroup::finish(const Touch& touch, bool lifted) {
  for (ScrollView* view : std::exchange(m_views, {})) {
    if (view) view->release();
  }
  Widget* target = std::exchange(m_target, nullptr);
  if (!target) return;
  target->m_pressed = false;
  if (!target->isOnStage()) return;
  // Decided before the keyboard goes, which may move the target.
  const bool isTap = lifted && isStillOn(*target, touch.position);

  // Not before now: a form that slides back as the keyboard closes would slip from under the
  // finger.
  Input& input = Director::instance()->input();
  // For a target that takes no text the cast gives null, which equals the owner when nobody has
  // the keyboard.
  if (input.keyboardOwner() != dynamic_cast<KeyboardReceiver*>(target)) {
    input.giveKeyboardTo(nullptr);
  }
  target->receive(isTap ? TouchPhase::Ended : TouchPhase::Cancelled, touch, false);
}

bool TouchGroup::onWheel(Vec2 position, float notchesUp) {
  Widget* target = widgetAt(position);
  if (!target) return false;
  // Only the innermost view turns; the wheel is claimed even where no view is around.
  if (const auto views = viewsAround(*target); !views.empty()) views.front()->wheel(notchesUp);
  return true;
}

}  // namespace engine
