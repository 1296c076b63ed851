#pragma once

#include <vector>

#include "Classes/player/LogicServant.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "Classes/ui/widgets/PagedGrid.h"
#include "engine/draw/Particles.h"

class ForgetSkillWidget;
class ModelStage;

/// Skill forgetting: the player picks a servant and makes it forget one of its learnt skills, at
/// random for coins or a chosen one for diamonds.
class ForgetSkillUILayer : public LayoutLayer {
 public:
  static ForgetSkillUILayer* create() { return engine::create<ForgetSkillUILayer>(); }
  bool init();

  /// The higher grade first.
  static bool cmp(const LogicServant& a, const LogicServant& b);

  /// The cards built so far, in list order.
  const std::vector<ForgetSkillWidget*>& cards() const { return m_cards; }

 private:
  void showInitServant();
  void select(size_t position);
  void forget(int mode);

  std::vector<LogicServant> m_servants;
  std::vector<ForgetSkillWidget*> m_cards;
  int m_packIndex = -1;
  ModelStage* m_stage = nullptr;
  engine::Particles* m_glow = nullptr;
  PagedGrid m_grid;
};
