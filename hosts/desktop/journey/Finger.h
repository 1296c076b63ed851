#pragma once

#include "engine/Node.h"
#include "hosts/desktop/journey/Session.h"

namespace journey {

/// Real touches, through the engine's dispatcher, at a person's pace.
class Finger {
 public:
  explicit Finger(Session& session) : m_session(session) {}

  void press(engine::Vec2 point);
  /// Comes to rest at the point, so that a list does not glide on.
  void moveTo(engine::Vec2 point);
  /// Lifts the finger and lets the game settle.
  void release();

  /// Whether the touch that has just begun went to the node, to a part of it or to what it lies in.
  static bool isOn(const engine::Node& node);
  /// What took the touch that has just begun, in words.
  static std::string describeTaker();

 private:
  Session& m_session;
  engine::Vec2 m_point;
};

}  // namespace journey
