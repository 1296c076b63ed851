#pragma once

#include <span>
#include <vector>

#include "Classes/player/LogicServant.h"
#include "Classes/ui/kit/Layout.h"

/// A servant's card in a picker: head, name in its rarity's colour, level, job, gem and skills.
class HeroServantWidget : public engine::Panel {
 public:
  static HeroServantWidget* create(const LogicServant& servant) {
    return engine::create<HeroServantWidget>(servant);
  }
  bool init(const LogicServant& servant);

  /// Fills a list card of the same names: head, gem, name in the model's rarity colour, level,
  /// job, the skills after the hand skill, and the rarity's frame.
  static void fill(const Layout& card, const LogicServant& servant);

  const Layout& layout() const { return m_layout; }
  /// The model's rarity, not the servant's grade.
  int getTone() const { return m_rarity; }
  int getPackageIndex() const { return m_packIndex; }

  void setSelctedState(bool selected) { m_layout.setVisible("dyimg_selected", selected); }
  /// Shows the six `SkillId` slots of a record instead. A list of another length changes nothing.
  void setSkill(const std::vector<int>& skillIds);

  /// The skills after the first entry in the card's five small images.
  static void showSkills(const Layout& card, std::span<const int> skillIds);

 private:
  Layout m_layout;
  int m_packIndex = -1;
  int m_rarity = -1;
};
