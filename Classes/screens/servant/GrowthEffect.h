#pragma once

#include <string_view>

#include "engine/armature/Armature.h"

/// The flourish in the middle of the stage when a servant gains a level, a grade or a skill's
/// level. It is hidden except while it plays.
class GrowthEffect : public engine::Node {
 public:
  static GrowthEffect* create() { return engine::create<GrowthEffect>(); }
  bool init();

  void playLevelUp() { play("rwsj"); }
  void playAdvance() { play("jinjiechengong"); }
  void playSkillUp() { play("jnsj"); }

 private:
  void play(std::string_view movement);

  engine::Armature* m_armature = nullptr;
};
