#pragma once

#include <string>

#include "cscommon/battle/BattleState.h"
#include "engine/Layer.h"

class BattleFieldLayer;
class BattleResultWindow;
class Layout;

/// Hosts one story battle: runs the scene, reports a victory, and shows the result. Its opener
/// polls the state and takes it down once the player has left the result.
class MyMainTaskBattleLayer : public engine::Layer {
 public:
  enum class State {
    Fighting = 0,
    AwaitingPrize = 1,
    ShowingResult = 2,
    LeftDefeated = 3,
    LeftVictorious = 4,
  };

  /// An `assist` whose id is -1 is none.
  static MyMainTaskBattleLayer* create(const BattleState& battle,
                                       const PBPlayerSummaryInfoWraper& assist,
                                       bool assistIsFriend) {
    return engine::create<MyMainTaskBattleLayer>(battle, assist, assistIsFriend);
  }
  bool init(const BattleState& battle, const PBPlayerSummaryInfoWraper& assist,
            bool assistIsFriend);

  State getState() const { return m_state; }
  /// A victory that the server took, whose prize a cut link took with it.
  bool isPrizeLost() const { return m_prizeLost; }

 private:
  bool hasAssist() const;

  void update(float seconds);
  void finishBattle();
  void awaitPrize(float seconds);
  void showResult(BattleResultWindow* window, int friendPoints);
  void showAssist(const Layout& window, int friendPoints) const;

  BattleFieldLayer* m_field = nullptr;
  PBPlayerSummaryInfoWraper m_assist;
  bool m_assistIsFriend = false;
  State m_state = State::Fighting;
  bool m_prizeLost = false;
  uint16_t m_report = 0;
  std::string m_progressBeforeReport;
  float m_secondsSinceAnswer = 0;
};
