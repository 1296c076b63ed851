#pragma once

#include <array>
#include <vector>

#include "Classes/screens/servant/FeedingRules.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "engine/armature/Armature.h"
#include "engine/draw/Particles.h"

class ModelStage;
class ServantUpLevelTipLayer;

/// Feeding: the player picks a target and up to eight other servants, sees the level, attack and
/// life that the target would reach, and feeds the materials to it.
class ServantUpLevelUILayer : public LayoutLayer {
 public:
  static ServantUpLevelUILayer* create() { return engine::create<ServantUpLevelUILayer>(); }
  bool init();

  /// -1 for none. A new target is never one of the materials.
  void setSelectedIndex(int packIndex);
  int getSelectedIndex() const { return m_target; }
  const std::vector<int>& materials() const { return m_materials; }
  /// Replaces the materials and runs the forecast.
  void showSelectedMaterial(std::vector<int> materials);
  /// While a picker is open, the target panel does not react.
  void setOpenSonLayer(bool open);

  int64_t getTotalAddExp() const { return m_forecast.addedExp; }
  int getUpLevelLife() const { return m_upLevelLife; }
  int getUpLevelAtk() const { return m_upLevelAtk; }

 private:
  void eatCard(std::vector<int> materials);
  void showAramture();
  void showServantInfo();
  void setServantCurrentMsg(int level, int attack, int life, double ratio);
  void setServantNextMsg(int level, int attack, int life);
  void showItemNeeded();

  void chooseAutomatically();
  void upgrade();
  void refuse(FeedingRules::Refusal refusal);
  void showForTwoSeconds(std::string_view label);
  void endEating();
  void watch();
  void openResult(int mode);
  void recordTarget();

  std::vector<PBPlayerServantCoreWraper> materialRecords() const;

  int m_target = -1;
  std::vector<int> m_materials;
  FeedingRules::Forecast m_forecast;
  int m_upLevelLife = -1;
  int m_upLevelAtk = -1;

  /// What the watch last saw of the target.
  int m_seenTarget = -1;
  int m_seenLevel = -1;
  int m_seenExp = -1;
  int m_seenAttack = 0;
  int m_seenLife = 0;

  /// A feed was sent and its outcome not yet shown.
  bool m_busy = false;
  /// The server has answered the feed in flight.
  bool m_answered = false;
  bool m_eating = false;
  float m_waitTimer = 0;
  float m_buttonTimer = 2;

  ModelStage* m_stage = nullptr;
  engine::Particles* m_glow = nullptr;
  engine::Particles* m_burst = nullptr;
  std::array<engine::Armature*, FeedingRules::kMostMaterials> m_eaters{};
  ServantUpLevelTipLayer* m_tip = nullptr;
};
