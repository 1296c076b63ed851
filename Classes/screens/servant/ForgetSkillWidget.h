#pragma once

#include <vector>

#include "Classes/player/LogicServant.h"
#include "Classes/ui/kit/Layout.h"

/// A servant's card in the list of the skill forgetting.
class ForgetSkillWidget : public engine::Panel {
 public:
  static ForgetSkillWidget* create(const LogicServant& servant) {
    return engine::create<ForgetSkillWidget>(servant);
  }
  bool init(const LogicServant& servant);

  const Layout& layout() const { return m_layout; }
  void setSelctedState(bool selected) { m_layout.setVisible("dyimg_selected", selected); }
  /// Shows entries 1 to 5 of a record's six `SkillId` entries; another length changes nothing.
  void setSkill(const std::vector<int>& skillIds);
  int getPackageIndex() const { return m_servant.getPackIndex(); }
  /// The model's rarity.
  int getTone() const { return m_rarity; }

 private:
  Layout m_layout;
  LogicServant m_servant;
  int m_rarity = -1;
};
