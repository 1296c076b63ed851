#pragma once

#include "Classes/ui/servant/ServantTip.h"

/// The popup for any servant record: its rarity, title, story and captain's skill, and its hand,
/// automatic and passive skills with their levels. A tap beside the slots closes it.
class HeroServantShowTipLayer : public ServantTip {
 public:
  static HeroServantShowTipLayer* create(const PBPlayerServantCoreWraper& servant) {
    return engine::create<HeroServantShowTipLayer>(servant);
  }
  bool init(const PBPlayerServantCoreWraper& servant);

 private:
  void showType(int heroId);
  void showSkills(const PBPlayerServantCoreWraper& servant);
};
