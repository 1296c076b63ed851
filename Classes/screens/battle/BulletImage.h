#pragma once

#include "engine/widgets/ImageView.h"

/// A projectile, drawn pointing to the right. It flies from where it is placed until its head
/// reaches the end point, and then removes itself.
class BulletImage : public engine::ImageView {
 public:
  enum class Flight { Straight = 0, Arched = 1 };

  static BulletImage* create() { return engine::make<BulletImage>(); }

  void setActionState(Flight flight) { m_flight = flight; }
  void setActionTime(float seconds) { m_seconds = seconds; }
  void setDelayTime(float seconds) { m_delay = seconds; }
  /// What an arched flight bends towards.
  void setHighPos(engine::Vec2 point) { m_arc = point; }
  void setEndPos(engine::Vec2 point) { m_end = point; }

  /// Hides it for the delay, and then lets it fly.
  void doBulletAction();

 private:
  void launch();
  engine::ActionPtr straightFlight();
  engine::ActionPtr archedFlight();
  /// How far the head is from the tail, across and up, when it points along the direction.
  engine::Vec2 extentAlong(engine::Vec2 direction) const;
  void turnAlong(engine::Vec2 direction);
  bool fliesRight() const { return m_end.x > position().x; }

  Flight m_flight = Flight::Straight;
  float m_seconds = 1;
  float m_delay = 0;
  engine::Vec2 m_arc;
  engine::Vec2 m_end;
};
