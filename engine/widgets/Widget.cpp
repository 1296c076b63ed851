/*
 * Passes touches on to handlers and copies widget trees. A touch enters through receive, which
 * stores it first, so that both the widget's own reaction and the handler can read it.
 */
#include "engine/widgets/Widget.h"

#include <utility>

namespace engine {

Widget::Widget() {
  measureFromAnchor();
  setAnchor({0.5f, 0.5f});
}

void Widget::setEnabled(bool enabled) {
  // Setting the state it already has ends here, so the parent hears of real changes only.
  if (enabled == isEnabled()) return;
  setHeldBack(!enabled);
  notifyParentOfChange();
}

void Widget::onTouch(TouchHandler handler) {
  m_handler = std::move(handler);
  setTouchable(true);
}

void Widget::onTap(std::function<void()> handler) {
  onTouch([handler = std::move(handler)](Widget&, TouchPhase phase) {
    if (phase == TouchPhase::Ended) handler();
  });
}

Widget* Widget::clone() const {
  Widget* twin = copy();
  for (Node* child : children()) {
    if (auto* widget = dynamic_cast<Widget*>(child)) twin->addChild(widget->clone());
  }
  return twin;
}

void Widget::receive(TouchPhase phase, const Touch& touch, bool pressed) {
  m_touch = touch;
  m_pressed = pressed;
  react(phase);
  // A copy, since the handler may replace itself.
  if (const TouchHandler handler = m_handler) handler(*this, phase);
}

}  // namespace engine
