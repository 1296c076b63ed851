#pragma once

#include "engine/Layer.h"

/// The unseen mask of a guide step: it lets through touches on the target and answers all others
/// with a reminder.
class UIBaseShadeLayer : public engine::Layer {
 public:
  enum class modleType {
    /// The target's own box is open.
    Widget = 2,
    /// A square around the target's position is open.
    Node = 3,
  };

  static UIBaseShadeLayer* create(engine::Node* target, modleType mode);
  UIBaseShadeLayer(engine::Node* target, modleType mode);

  bool onTouchBegan(const engine::Touch& touch) override;

 private:
  bool isOpenAt(engine::Vec2 point) const;

  engine::Weak<engine::Node> m_target;
  modleType m_mode;
};
