#pragma once

#include "Classes/screens/summon/SummonKinds.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "Classes/ui/servant/ServantCard.h"

/// The card of a servant just summoned: it stands there with its name, job, grade, jewel,
/// aptitude, stats and hand skill, and the player summons again or leaves.
class YingLingDianInfoLayer : public UIBaseGuideLayer {
 public:
  static YingLingDianInfoLayer* create(int kind, int packIndex) {
    return engine::create<YingLingDianInfoLayer>(kind, packIndex);
  }
  virtual bool init(int kind, int packIndex);

  void showServantInfo();
  void updateLab() { m_strip.show(m_kind); }
  /// Removes the card from its parent.
  void closeCallBack() { close(); }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  int m_kind = 0;
  int m_packIndex = -1;
  ServantCard m_card;
  KindStrip m_strip;
};
