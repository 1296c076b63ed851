#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {

/// The one finger, in stage coordinates.
struct Touch {
  Vec2 position;
  /// Where it was at the event before this one.
  Vec2 previous;
  Vec2 start;
};

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// A stage-sized node that can receive touches and the back key.
///
/// A touch is offered to the shown, touch-enabled layers: lower priority first, and among equals
/// whatever is drawn on top. A layer that claims it gets its later phases; one that also swallows
/// keeps it from the rest. To listen ahead of its own children, a layer takes a lower priority than
/// theirs and does not swallow.
class Layer : public Node {
 public:
  static Layer* create() { return make<Layer>(); }

  Layer();
  Layer(const Layer& other);
  ~Layer() override;

  bool isTouchEnabled() const { return m_touchEnabled; }
  void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
  int touchPriority() const { return m_touchPriority; }
  void setTouchPriority(int priority) { m_touchPriority = priority; }
  bool swallowsTouches() const { return m_swallows; }
  void setSwallowsTouches(bool swallows) { m_swallows = swallows; }

  /// Returns true to claim the touch.
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}
  /// The mouse wheel over `position`, offered like a touch. Returns true to keep it from the rest.
  virtual bool onWheel(Vec2 /*position*/, float /*notchesUp*/) { return false; }
  /// Offered to every layer, topmost first. Returns true to keep it from the rest.
  virtual bool onBackKey() { return false; }

 private:
  friend class Input;

  /// Every layer that exists, on the stage or not, so that a touch need not search the tree for
  /// them.
  static const std::vector<Layer*>& all();

  bool m_touchEnabled = false;
  bool m_swallows = true;
  int m_touchPriority = 0;
};

}  // namespace engine
