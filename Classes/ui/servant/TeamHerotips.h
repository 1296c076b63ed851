#pragma once

#include "Classes/ui/servant/ServantTip.h"

class HeroBagElement;

/// The popup of a bag cell: a servant of the pack with the skills that it has learnt.
class TeamHerotips : public ServantTip {
 public:
  /// An index outside the pack shows nobody.
  static TeamHerotips* create(int packIndex) { return engine::create<TeamHerotips>(packIndex); }
  bool init(int packIndex);

  /// The cell that is asked to remove the popup.
  void setPtHeroBagEle(HeroBagElement* cell);

 private:
  void showSkills(const PBPlayerServantCoreWraper& servant);

  engine::Weak<HeroBagElement> m_cell;
};
