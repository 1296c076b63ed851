#pragma once

#include "engine/widgets/Panel.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

enum class ScrollEvent { BounceTop = 5, BounceBottom = 6, BounceLeft = 7, BounceRight = 8 };

/// The bottom or the right, where a paged list wants its next rows.
constexpr bool isAtFarEnd(ScrollEvent event) {
  return event == ScrollEvent::BounceBottom || event == ScrollEvent::BounceRight;
}

/// A window onto a larger panel that the finger or the wheel moves in one direction. It starts at
/// the content's top or left, and stays as far from there when the content grows.
class ScrollView : public Panel {
 public:
  ScrollView();
  ScrollView(const ScrollView& other);

  /// The panel that holds what scrolls. Its size is how much there is.
  Panel& content();

  Direction direction() const { return m_direction; }
  virtual void setDirection(Direction direction);

  /// The content's lower left corner, from the view's.
  Vec2 innerPosition();
  void setInnerPosition(Vec2 position);
  /// 0 is the top or left end, 100 the other.
  void jumpToPercent(float percent);
  /// Scrolls no further than needed to show a node of the content whole.
  void reveal(const Node& node);

  /// A bounce is reported once for each pull past an end, also when the content does not fill the
  /// view.
  void onScroll(std::function<void(ScrollEvent)> handler) { m_onScroll = std::move(handler); }

  /// Whether the node is a row of the content too far from the view to be drawn; such a row takes
  /// no touch either.
  bool isOutOfReach(const Node& node) const;

  // For the touch group. Offsets are in stage coordinates.

  /// The finger has come down: the content stops.
  void grab();
  /// Whether a finger that has come this far means to scroll.
  bool isScrollGesture(Vec2 offset) const;
  void drag(Vec2 offset);
  void release();
  void wheel(float notchesUp);
  /// Told after each step of the wheel, which moves the content as a drag that has let go.
  void onWheel(std::function<void()> handler) { m_onWheel = std::move(handler); }

 protected:
  Widget* copy() const override { return make<ScrollView>(*this); }
  void onChildrenChanged() override { refit(); }
  void onResized() override { refit(); }
  void onExit() override { m_held = false; }
  void animate(float seconds) override;
  void drawContent(Renderer& renderer, const Paint& paint) override;

  virtual Panel* makeContent() { return Panel::create(size()); }
  Panel* existingContent() const;

 private:
  /// How far an offset in the view's coordinates scrolls towards the far end.
  float forward(Vec2 offset) const;
  float range() const;
  float overshoot() const;
  void jumpTo(float scrolled);
  void scrollBy(float distance);
  void reportBounce();
  void refit();
  /// Around the view in the content's coordinates: a row that lies wholly outside is not drawn.
  Rect reach(const Panel& inner) const;
  static bool isWithin(const Node& row, const Rect& reach) {
    return row.size() == Size{} || row.frame().intersects(reach);
  }
  void placeContent();

  Direction m_direction = Direction::Vertical;
  float m_scrolled = 0;
  float m_speed = 0;
  float m_draggedThisFrame = 0;
  bool m_held = false;
  bool m_bounced = false;
  std::function<void(ScrollEvent)> m_onScroll;
  std::function<void()> m_onWheel;
};

}  // namespace engine
