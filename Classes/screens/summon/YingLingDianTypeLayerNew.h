#pragma once

#include "Classes/screens/summon/PendingSummon.h"
#include "Classes/screens/summon/SummonKinds.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"

/// The summoning hall: the player picks a kind (coins, diamonds or friendship points) and summons
/// one servant, after the hall's animation, or ten, which are asked for at once. The result
/// screens take over when the animation has run.
class YingLingDianTypeLayerNew : public UIBaseGuideLayer {
 public:
  static YingLingDianTypeLayerNew* create(int kind) {
    return engine::create<YingLingDianTypeLayerNew>(kind);
  }
  virtual bool init(int kind);

  /// Whether the player's guide stands at that step of the group.
  static bool isGuideStep(int group, int step);
  /// Room for one new servant, and for ten.
  static bool getServantfullOne();
  static bool getServantfullTen();
  /// 0 when scrolls pay the summon, 1 when the currency must.
  static int getCanCostType(int count, int kind) { return SummonKinds::costType(count, kind); }

  /// The answer to the purchase of the hall's shop row.
  void makesure(engine::Node* dialog);
  void notifyBuyDiamondEvent(engine::Node* tip);
  /// The hall's tips close to nothing.
  void notifyTip(engine::Node*) {}

  void updateLab();
  void loadArmatures();

 protected:
  void onEnter() override;

 private:
  void pressOne();
  void pressTen();
  void chooseKind(int kind);
  /// Plays the hall's animation, at whose end the draw goes on.
  void start(int mode);
  void poll(float seconds);
  /// The ten draws' screen, once their servants are known.
  void showTen();
  void showCosts() const;
  void refuse(std::string_view key);
  bool isIdle() const { return m_countdown == 0; }
  int luckyToShow() const;

  int m_kind = 0;
  int m_lucky = 0;
  float m_countdown = 0;
  bool m_pending = false;
  PendingSummon m_summon;
  int m_mode = 0;
  int m_shopRow = 0;
  KindStrip m_strip;
};

/// The floating text that the material bag is full.
void ShowErrorTextYingLing();
