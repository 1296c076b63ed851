#pragma once

#include <functional>

#include "Classes/ui/kit/LayoutLayer.h"

struct PBBattlePrizeWraper;

/// The window that ends a battle against the computer: a victory with its prize, or a defeat with
/// the way to the servants. It lies over the battle scene and stays until its host takes it down.
///
/// The assist's panel, "dypan_friend", starts disabled; a host with an assist fills it in.
class BattleResultWindow : public LayoutLayer {
 public:
  using OnQuit = std::function<void()>;

  static BattleResultWindow* createVictory(const PBBattlePrizeWraper& prize, OnQuit onQuit);
  static BattleResultWindow* createDefeat(OnQuit onQuit);

  bool init(const PBBattlePrizeWraper& prize, OnQuit onQuit);
  bool init(OnQuit onQuit);

 protected:
  /// Slots count from 1.
  virtual void showPrize(int slot, int id, int count);

 private:
  void build(bool won, OnQuit onQuit);
  void showPlayer();
  void showPrizes(const PBBattlePrizeWraper& prize);
};
