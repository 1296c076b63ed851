/*
 * Flies a picture by moving its tail, which is the anchor, so that the head arrives at the end
 * point. `doBulletAction` waits and calls `launch`, which reads position, end and arc; these must
 * be set by then.
 */
#include "Classes/screens/battle/BulletImage.h"

#include <cmath>
#include <numbers>

#include "engine/Actions.h"

using namespace engine;

namespace {

/// In radians, between -90 and 90 degrees: a picture that flies left is flipped, not turned round.
float slopeOf(Vec2 direction) {
  // Two zeros would divide to NaN. A vertical direction gives an infinite quotient and so 90
  // degrees.
  return direction == Vec2{} ? 0 : std::atan(direction.y / direction.x);
}

}  // namespace

void BulletImage::doBulletAction() {
  setName("projectile");
  setVisible(false);
  runAction(act::sequence({act::delay(m_delay), act::call([this] { launch(); })}));
}

void BulletImage::launch() {
  setVisible(true);
  // It is placed by its tail.
  setFlippedX(!fliesRight());
  setAnchor({fliesRight() ? 0.0f : 1.0f, 0.5f});
  runAction(act::sequence(
      {m_flight == Flight::Straight ? straightFlight() : archedFlight(), act::removeSelf()}));
}

ActionPtr BulletImage::straightFlight() {
  const Vec2 way = m_end - position();
  turnAlong(way);
  const Vec2 extent = extentAlong(way);
  // The tail stops one picture length short: a level shot to x = 500 with a length of 100 ends at
  // 400.
  return act::moveTo(
      m_seconds, m_end - Vec2{fliesRight() ? extent.x : -extent.x, std::copysign(extent.y, way.y)});
}

ActionPtr BulletImage::archedFlight() {
  turnAlong(m_arc - position());
  everyFrame([this, last = position()]() mutable {
    const Vec2 step = position() - last;
    // Without a slope to read, `last` stays, and the next step is measured from there.
    if (step.x == 0 || step.y == 0) return;
    turnAlong(step);
    last = position();
  });
  const Vec2 extent = extentAlong(m_end - m_arc);
  const Vec2 tailEnd = m_end + Vec2{fliesRight() ? -extent.x : extent.x, extent.y};
  return act::bezierTo(m_seconds, m_arc, tailEnd, tailEnd);
}

Vec2 BulletImage::extentAlong(Vec2 direction) const {
  const float slope = slopeOf(direction);
  // A length of 100 along (3, 4) gives 60 across and 80 up.
  return Vec2{std::abs(std::cos(slope)), std::abs(std::sin(slope))} * (size().width * scale().x);
}

void BulletImage::turnAlong(Vec2 direction) {
  setRotation(-slopeOf(direction) * 180 / std::numbers::pi_v<float>);
}
