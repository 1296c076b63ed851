#pragma once

#include "engine/Layer.h"

/// A roller for choosing a team member: a window onto whatever is put into `content`.
class RollLayer : public engine::Layer {
 public:
  static RollLayer* create() { return engine::create<RollLayer>(350); }
  bool init(float windowHeight);

  engine::Node& content() const { return *m_content; }

 private:
  engine::Node* m_content = nullptr;
};
