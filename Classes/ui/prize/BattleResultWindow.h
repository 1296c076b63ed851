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
  /// Whose battle it ends. A tile map's shows no picture for a prize that is neither item nor
  /// servant, and no experience after a defeat.
  enum class Host { Story, TileMap };

  static BattleResultWindow* createVictory(const PBBattlePrizeWraper& prize, OnQuit onQuit,
                                           Host host = Host::Story);
  static BattleResultWindow* createDefeat(OnQuit onQuit, Host host = Host::Story);

  bool init(const PBBattlePrizeWraper& prize, OnQuit onQuit, Host host);
  bool init(OnQuit onQuit, Host host);

 protected:
  /// Slots count from 1.
  virtual void showPrize(int slot, int id, int count);

 private:
  void build(bool won, OnQuit onQuit);
  void showPlayer();
  void showPrizes(const PBBattlePrizeWraper& prize);

  Host m_host = Host::Story;
};
