#pragma once

#include <array>

#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/battle/BattleState.h"
#include "cscommon/protocol/Replies.h"

class PlayerBattle;

/// Between an arena challenge and its fight: both sides' front six and names, the life and attack
/// boosts, and the fight itself, whose outcome goes to the server before the arena returns.
class ArenaPreChallengeLayerNew : public LayoutLayer {
 public:
  static ArenaPreChallengeLayerNew* create(SCBattleReportDetailWraper& report) {
    return engine::create<ArenaPreChallengeLayerNew>(report);
  }
  virtual bool init(SCBattleReportDetailWraper& report);
  virtual void updateInfo(float seconds);

  /// The boosts' buffs on every servant of the line-up.
  void heroAddBuff();
  void switchToBattleField(const BattleState& state);
  void switchBack();

 private:
  enum Boost { kLife = 0, kAttack = 1 };

  void showLineUps();
  void showHead(engine::ImageView& slot, const PBPlayerServantCoreWraper& servant);
  void showBoostTime();
  void showBoosts();

  void begin();
  void startBattle();
  void report(bool won);

  void boost(Boost kind);
  void judgeUnsent();
  void judgeSent(Boost kind, bool agreed);
  void announce(Boost kind, bool success);

  SCBattleReportDetailWraper m_report;
  PBBattleArrayWraper m_lineUp;
  int m_captain = -1;
  bool m_battleRequested = false;
  PlayerBattle* m_battle = nullptr;
  Layout m_blankHead;

  // The judgement of a boost. One that went out is judged by its answer; the rest as the values
  // are seen to change on the refreshes after the dialog closed.
  std::array<int, 2> m_lastPercent{};
  std::array<int, 2> m_rises{};
  std::array<bool, 2> m_pressed{};
  std::array<bool, 2> m_sent{};
  int m_refreshCount = 0;
  bool m_judging = false;
};
