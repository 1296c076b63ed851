#pragma once

#include "engine/Layer.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

/// The layer that passes touches to the widgets below it. It claims and swallows a touch only on a
/// touchable widget. A touch group inside another is a receiver of its own.
class TouchGroup : public Layer {
 public:
  static TouchGroup* create(int priority = 0);

  TouchGroup() { setTouchEnabled(true); }

  /// The topmost widget that would take a touch at that point of the stage, or null.
  Widget* widgetAt(Vec2 point);
  /// The widget that the touch under way began on, or null.
  Widget* touchedWidget() const { return m_target; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override { finish(touch, true); }
  void onTouchCancelled(const Touch& touch) override { finish(touch, false); }
  bool onWheel(Vec2 position, float notchesUp) override;

 private:
  std::vector<Weak<ScrollView>> viewsAround(Widget& widget) const;
  bool isStillOn(const Widget& target, Vec2 point) const;
  void finish(const Touch& touch, bool lifted);

  Weak<Widget> m_target;
  /// The scrolling views around the target, innermost first, and the one that has taken the drag.
  std::vector<Weak<ScrollView>> m_views;
  Weak<ScrollView> m_scrolling;
};

}  // namespace engine
