#pragma once

#include <functional>
#include <string_view>

#include "engine/Layer.h"

namespace engine {

/// A node of the user interface. Inside a `TouchGroup` it can be touched; anywhere else it is just
/// drawn. Its children are measured from its anchor, which starts in the middle.
class Widget : public Node {
 public:
  using TouchHandler = std::function<void(Widget& sender, TouchPhase phase)>;

  Widget();
  /// For `clone`: all but the children and the handler.
  Widget(const Widget& other) : Node(other), m_state(other.m_state) {}

  /// A disabled widget is neither drawn nor touched, and nor are its children.
  bool isEnabled() const { return !isHeldBack(); }
  void setEnabled(bool enabled);

  /// An untouchable widget passes its touches to its parent.
  bool isTouchable() const { return m_state.touchable; }
  void setTouchable(bool touchable) { m_state.touchable = touchable; }
  bool isTouchableWhileHidden() const { return m_state.touchableWhileHidden; }
  void setTouchableWhileHidden(bool touchable) { m_state.touchableWhileHidden = touchable; }

  /// Only a look: a widget that is not bright shows its dim picture, or turns grey.
  bool isBright() const { return m_state.bright; }
  void setBright(bool bright) { m_state.bright = bright; }

  int userData() const { return m_state.userData; }
  void setUserData(int value) { m_state.userData = value; }

  /// Replaces the handler and makes the widget touchable. A touch that ends off the widget, or that
  /// has scrolled a list around it, ends as cancelled.
  void onTouch(TouchHandler handler);
  /// The same for a handler that only cares for touches that end on the widget.
  void onTap(std::function<void()> handler);
  /// The touch under way, or the last one.
  const Touch& touch() const { return m_touch; }
  bool isPressed() const { return m_pressed; }

  /// Whether what lies outside the widget's box is cut off, for drawing and for touches.
  virtual bool clipsChildren() const { return false; }

  /// A copy with copies of all child widgets, but without handlers or plain nodes.
  Widget* clone() const;

  /// Renders the letters of its text, and `others` in its text's style, now, for a screen that
  /// will draw them later; a widget without a text does nothing.
  virtual void renderLettersAhead(std::string_view /*others*/) const {}

 protected:
  /// A childless copy of the most derived class.
  virtual Widget* copy() const { return make<Widget>(*this); }
  /// The widget's own reaction to a touch, before its handler hears of it.
  virtual void react(TouchPhase) {}

 private:
  friend class TouchGroup;

  struct State {
    bool touchable = false;
    bool touchableWhileHidden = false;
    bool bright = true;
    int userData = 0;
  };

  void receive(TouchPhase phase, const Touch& touch, bool pressed);

  State m_state;
  TouchHandler m_handler;
  Touch m_touch;
  bool m_pressed = false;
};

/// `Widget::clone` that keeps the type.
template <std::derived_from<Widget> T>
T* cloneOf(const T& widget) {
  return static_cast<T*>(widget.clone());
}

}  // namespace engine
