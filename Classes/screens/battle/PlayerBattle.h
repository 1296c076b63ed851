#pragma once

#include <functional>

#include "cscommon/battle/BattleState.h"
#include "engine/Node.h"

class BattleFieldLayer;

/// A battle against another player's line-up, fought on the host screen. It replaces any such
/// battle that the host shows already, and hands the outcome on once, when the scene has finished.
class PlayerBattle : public engine::Node {
 public:
  using Finished = std::function<void(const BattleFinishData& outcome)>;

  static PlayerBattle* open(engine::Node& host, const BattleState& state, bool canSkip,
                            Finished finished);
  bool init(const BattleState& state, bool canSkip, Finished finished);

  /// Takes the battle scene off the host.
  void close() { removeFromParent(); }

 private:
  BattleFieldLayer* m_field = nullptr;
  Finished m_finished;
};
