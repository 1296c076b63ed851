/*
 * Wraps a `BattleFieldLayer` in a node that watches it each frame and reports the outcome through
 * a callback. `open` finds earlier battles by their tag and removes them before it creates the new
 * one, so if creation fails, the host shows none.
 */
#include "Classes/screens/battle/PlayerBattle.h"

#include "Classes/modules/BattleModule.h"
#include "Classes/screens/battle/BattleFieldLayer.h"

using namespace engine;

namespace {

constexpr int kTag = 0x5056;
constexpr std::string_view kBackground = "mapbg/brannocfield.jpg";
constexpr int kOverTheScreen = 50;

}  // namespace

PlayerBattle* PlayerBattle::open(Node& host, const BattleState& state, bool canSkip,
                                 Finished finished) {
  while (Node* earlier = host.childByTag(kTag)) earlier->removeFromParent();
  PlayerBattle* battle = engine::create<PlayerBattle>(state, canSkip, std::move(finished));
  if (battle) host.addChild(battle, kOverTheScreen, kTag);
  return battle;
}

bool PlayerBattle::init(const BattleState& state, bool canSkip, Finished finished) {
  m_finished = std::move(finished);
  m_field = BattleFieldLayer::create(state, canSkip, kBackground);
  // Without a field there is nothing to watch, so creation is given up.
  if (!m_field) return false;
  addChild(m_field);
  everyFrame([this] {
    if (!m_finished || !m_field->isFinished()) return;
    const BattleFinishData outcome = BattleModule::instance()->getBattleLogic()->getFinishData();
    // The member is emptied before the call, so later frames report nothing, while the callback
    // itself lives until it returns.
    std::exchange(m_finished, nullptr)(outcome);
  });
  return true;
}
