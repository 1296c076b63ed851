#pragma once

#include "engine/Layer.h"

/// The life bar above a fighter, with the jewel of its stone colour. It shows only for a second
/// after a change.
class UIRoleBloodLayer : public engine::Layer {
 public:
  static UIRoleBloodLayer* create(int stone) { return engine::create<UIRoleBloodLayer>(stone); }
  bool init(int stone);

  /// `fraction` runs from 0 to 1.
  void setBloodPercent(float fraction, bool flash);

 private:
  engine::Node* m_container = nullptr;
  engine::Node* m_bar = nullptr;
};
