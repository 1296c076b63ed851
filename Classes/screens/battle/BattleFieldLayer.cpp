#include "Classes/screens/battle/BattleFieldLayer.h"

#include "Classes/modules/BattleModule.h"

bool BattleFieldLayer::init(const BattleState& state, bool, std::string_view) {
  BattleLogic* logic = BattleModule::instance()->getBattleLogic();
  logic->reset(nullptr, state);
  everyFrame([this, logic] {
    logic->buffProcess();
    if (!logic->nextStep() && !logic->nextRound()) m_finished = true;
  });
  return true;
}
