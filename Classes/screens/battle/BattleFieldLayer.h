#pragma once

#include <string_view>

#include "cscommon/battle/BattleState.h"
#include "engine/Layer.h"

/// The battle screen. A host adds it as a child of its own screen, polls `isFinished`, then reads
/// `BattleModule::instance()->getBattleLogic()->getFinishData()` and takes it down.
class BattleFieldLayer : public engine::Layer {
 public:
  /// `background` is the picture for a state that names no chapter and checkpoint.
  static BattleFieldLayer* create(const BattleState& state, bool canSkip,
                                  std::string_view background = {}) {
    return engine::create<BattleFieldLayer>(state, canSkip, background);
  }
  bool init(const BattleState& state, bool canSkip, std::string_view background);

  /// True once the battle is over and its closing pause has run out.
  bool isFinished() const { return m_finished; }
  bool isSkipBattle() const { return m_skipping; }

 private:
  bool m_finished = false;
  bool m_skipping = false;
};
