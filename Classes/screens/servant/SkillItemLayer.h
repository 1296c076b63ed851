#pragma once

#include "engine/Layer.h"

/// A row that shows one skill: its icon and its description.
class SkillItemLayer : public engine::Layer {
 public:
  static SkillItemLayer* create(int skillId) { return engine::create<SkillItemLayer>(skillId); }
  bool init(int skillId);
};
