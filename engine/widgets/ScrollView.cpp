/*
 * Keeps the place as one number, m_scrolled, the distance from the content's start towards its far
 * end, and placeContent() turns it into the content panel's position. Touches come as grab(),
 * drag() and release(), and meanwhile animate() measures the finger's speed; after the release it
 * springs an overshoot back or lets the content coast. drag(), wheel() and coasting go through
 * scrollBy(), which may pass an end and report a bounce, while jumpTo() clamps and stops.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/draw/Paint.h"

namespace engine {
namespace {

/// Keeps the content first among the view's children, in clones too.
constexpr int kContentZ = -1'000'000;

constexpr float kGestureDistance = 10;
constexpr float kPointsPerNotch = 60;
/// Past an end the content follows only this share of the finger's way.
constexpr float kPullResistance = 0.4f;
// Rates of decay, a second.
constexpr float kFriction = 4;
constexpr float kSpringBack = 14;
constexpr float kRestingSpeed = 20;
constexpr float kRestingDistance = 0.5f;
/// Rows this near the view are still drawn, since their children may stick out.
constexpr float kDrawMargin = 60;

}  // namespace

ScrollView::ScrollView() {
  setTouchable(true);
  setClipsChildren(true);
  setAnimated(true);
}

ScrollView::ScrollView(const ScrollView& other) : Panel(other), m_direction(other.m_direction) {
  setAnimated(true);
}

// The content is found by its place and z, not kept in a pointer, so a clone finds its own.
Panel* ScrollView::existingContent() const {
  if (children().empty() || children().front()->z() != kContentZ) return nullptr;
  return dynamic_cast<Panel*>(children().front().get());
}

Panel& ScrollView::content() {
  if (!existingContent()) addChild(makeContent(), kContentZ);
  return *existingContent();
}

void ScrollView::setDirection(Direction direction) {
  m_direction = direction;
  jumpTo(0);
}

// y grows upwards: a finger going up moves towards the bottom, one going left towards the right
// end, hence the sign.
float ScrollView::forward(Vec2 offset) const {
  return m_direction == Direction::Vertical ? offset.y : -offset.x;
}

float ScrollView::range() const {
  const Panel* inner = existingContent();
  if (!inner) return 0;
  const auto length = m_direction == Direction::Vertical ? &Size::height : &Size::width;
  return std::max(inner->size().*length - size().*length, 0.0f);
}

float ScrollView::overshoot() const { return m_scrolled - std::clamp(m_scrolled, 0.0f, range()); }

Vec2 ScrollView::innerPosition() { return content().position() - bounds().origin; }

void ScrollView::setInnerPosition(Vec2 position) {
  jumpTo(m_scrolled + forward(position - innerPosition()));
}

void ScrollView::jumpToPercent(float percent) { jumpTo(range() * percent / 100); }

void ScrollView::reveal(const Node& node) {
  const Rect box = worldTransform().inverse().apply(node.worldFrame());
  const bool vertical = m_direction == Direction::Vertical;
  const float pastFarEnd =
      vertical ? bounds().bottom() - box.bottom() : box.right() - bounds().right();
  const float pastStart = vertical ? box.top() - bounds().top() : bounds().left() - box.left();
  // A node that sticks out at both ends shows its start.
  jumpTo(m_scrolled + (pastStart > 0 ? -pastStart : std::max(pastFarEnd, 0.0f)));
}

void ScrollView::jumpTo(float scrolled) {
  m_scrolled = scrolled > 0 ? std::min(scrolled, range()) : 0;
  m_speed = 0;
  placeContent();
}

void ScrollView::refit() {
  // Under a finger an overshoot stays, or the content would jump away from it.
  if (!m_held) m_scrolled -= overshoot();
  placeContent();
}

void ScrollView::placeContent() {
  Panel* inner = existingContent();
  if (!inner) return;
  // Content 1000 high in a view 400 high, with the view's bottom at 0, rests at -600 and reaches 0
  // when scrolled by 600.
  const Vec2 atRest{bounds().left(), bounds().top() - inner->size().height};
  inner->setPosition(
      atRest + (m_direction == Direction::Vertical ? Vec2{0, m_scrolled} : Vec2{-m_scrolled, 0}));
}

void ScrollView::grab() {
  m_held = true;
  m_bounced = false;
  m_speed = m_draggedThisFrame = 0;
}

bool ScrollView::isScrollGesture(Vec2 offset) const {
  return std::abs(forward(offset)) >= kGestureDistance;
}

void ScrollView::drag(Vec2 offset) {
  const float distance = forward(toLocal(offset) - toLocal({}));
  if (!std::isfinite(distance)) return;
  m_draggedThisFrame += distance;
  scrollBy(overshoot() * distance > 0 ? distance * kPullResistance : distance);
}

void ScrollView::release() { m_held = false; }

void ScrollView::wheel(float notchesUp) {
  m_bounced = false;
  // scrollBy() comes first to report the bounce, then jumpTo() pulls back: with a range of 600, a
  // notch down from 580 gives 640, then 600.
  scrollBy(-notchesUp * kPointsPerNotch);
  jumpTo(m_scrolled);
  if (const auto handler = m_onWheel) handler();
}

void ScrollView::scrollBy(float distance) {
  m_scrolled += distance;
  placeContent();
  // The product is above 0 only on the way outwards, so the return from an overshoot reports
  // nothing.
  if (overshoot() * distance > 0 && !std::exchange(m_bounced, true)) reportBounce();
}

void ScrollView::reportBounce() {
  using enum ScrollEvent;
  const bool atFarEnd = overshoot() > 0;
  const ScrollEvent event = m_direction == Direction::Vertical
                                ? (atFarEnd ? BounceBottom : BounceTop)
                                : (atFarEnd ? BounceRight : BounceLeft);
  if (const auto handler = m_onScroll) handler(event);
}

void ScrollView::animate(float seconds) {
  if (seconds <= 0) return;
  if (m_held) {
    // Averaging halves the speed in each frame that the finger rests, so a pause before letting go
    // takes the fling away.
    m_speed = (m_speed + std::exchange(m_draggedThisFrame, 0) / seconds) / 2;
  } else if (const float beyond = overshoot(); beyond != 0) {
    const float left = beyond * std::exp(-kSpringBack * seconds);
    // The decay alone would only approach the end, so the last bit is snapped by the clamp in
    // jumpTo().
    if (std::abs(left) < kRestingDistance) return jumpTo(m_scrolled);
    m_scrolled += left - beyond;
    m_speed = 0;
    placeContent();
  } else if (std::abs(m_speed) > kRestingSpeed) {
    m_speed *= std::exp(-kFriction * seconds);
    scrollBy(m_speed * seconds);
  }
}

void ScrollView::drawContent(Renderer& renderer, const Paint& paint) {
  const Panel* inner = existingContent();
  for (Node* child : children()) {
    if (child != inner) {
      child->visit(renderer, paint);
      continue;
    }
    // The content panel is not visited itself; its transform is applied here so that far rows can
    // be skipped.
    Paint scrolled = paint;
    scrolled.transform = paint.transform * inner->transform();
    const Rect near = reach(*inner);
    for (Node* row : inner->children()) {
      if (isWithin(*row, near)) row->visit(renderer, scrolled);
    }
  }
}

Rect ScrollView::reach(const Panel& inner) const {
  // For a view 400 high with its origin at 0 and content at y -600, this spans 540 to 1060 in the
  // content.
  return {bounds().origin - inner.position() - Vec2{kDrawMargin, kDrawMargin},
          {size().width + 2 * kDrawMargin, size().height + 2 * kDrawMargin}};
}

bool ScrollView::isOutOfReach(const Node& node) const {
  const Panel* inner = existingContent();
  return inner && node.parent() == inner && !isWithin(node, reach(*inner));
}

}  // namespace engine
