#pragma once

#include <vector>

#include "Classes/screens/summon/PendingSummon.h"
#include "Classes/screens/summon/SummonKinds.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"

/// The reveal of a one-draw summon: the new servant stands as a dark silhouette until a tap lights
/// it up and shakes the screen; its card follows.
class YingLingDianOneLayer : public UIBaseGuideLayer {
 public:
  /// `luckyBefore` is -1 unless the summon was for diamonds.
  static YingLingDianOneLayer* create(int kind, int luckyBefore, PendingSummon summon) {
    return engine::create<YingLingDianOneLayer>(kind, luckyBefore, std::move(summon));
  }
  virtual bool init(int kind, int luckyBefore, PendingSummon summon);

  void showServant(const std::vector<unsigned>& result);
  void updateLab() { m_strip.show(m_kind); }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void poll(float seconds);
  void reveal();
  void toHall(int kind);

  int m_kind = 0;
  int m_luckyBefore = -1;
  bool m_opening = true;
  int m_shown = -1;
  bool m_revealing = false;
  float m_revealTimer = 0;
  PendingSummon m_summon;
  std::vector<unsigned> m_result;
  engine::Ref<engine::Armature> m_model;
  KindStrip m_strip;
};
