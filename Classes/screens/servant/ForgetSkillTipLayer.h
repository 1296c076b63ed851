#pragma once

#include <vector>

#include "Classes/ui/kit/LayoutLayer.h"

class ForgetSkillUILayer;

/// Confirms a forgetting and its price, and turns to what was forgotten as soon as the servant's
/// record shows it. It stays open after the confirm.
class ForgetSkillTipLayer : public LayoutLayer {
 public:
  enum class Mode { Random = 0, Fixed = 1 };

  static ForgetSkillTipLayer* create(ForgetSkillUILayer& owner, int packIndex, Mode mode) {
    return engine::create<ForgetSkillTipLayer>(owner, packIndex, mode);
  }
  bool init(ForgetSkillUILayer& owner, int packIndex, Mode mode);

 private:
  void choose(int entry);
  void confirm();
  void watch();

  ForgetSkillUILayer* m_owner = nullptr;
  int m_packIndex = -1;
  Mode m_mode = Mode::Random;
  int m_chosen = -1;
  std::vector<int> m_skills;
};
