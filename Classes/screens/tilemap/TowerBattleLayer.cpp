/*
 * Steps a tile map's battle through its phases, one check per frame. A won fight is reported to
 * the server and then waits for its prize, while a lost one goes straight to its result window.
 * Quitting the window, or a wait that ends without a prize, leads to Finished, which is where the
 * map takes over. The win flag is set only when a prize arrives or the server is known to have
 * taken the victory, so a refused victory counts as a loss for the map.
 */
#include "Classes/screens/tilemap/TowerBattleLayer.h"

#include "Classes/device/SoundMgr.h"
#include "Classes/modules/BattleModule.h"
#include "Classes/modules/MainCityModule.h"
#include "Classes/modules/RandomTowerModule.h"
#include "Classes/modules/TrialTowerModule.h"
#include "Classes/screens/battle/BattleFieldLayer.h"
#include "Classes/screens/tilemap/MapMode.h"
#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/prize/BattleResultWindow.h"
#include "engine/Audio.h"

using namespace engine;

namespace {

/// How long a prize may trail the answer to the report before the victory counts as refused.
constexpr float kPrizeGraceSeconds = 5;

// Both random tower modes count, the first map and the levels reached by teleport; the map wrote
// the value into the battle state.
bool isRandomTower(uint32_t kind) {
  return kind == static_cast<uint32_t>(UseRuneType::RandomTower) ||
         kind == static_cast<uint32_t>(UseRuneType::RandomTowerNextLevel);
}

}  // namespace

bool TowerBattleLayer::init(const BattleState& state, int towerIndex, int level, int monster,
                            std::string_view scene) {
  m_state = state;
  m_towerIndex = towerIndex;
  m_level = level;
  m_monster = monster;
  SoundMgr::instance()->playBgMusic("sound/boss.mp3");
  m_field = BattleFieldLayer::create(state, /*canSkip=*/true, scene);
  // The frame callback is registered only after this check, so update can rely on the field being
  // there.
  if (!m_field) return false;
  addChild(m_field);
  everyFrame([this](float seconds) { update(seconds); });
  return true;
}

// The other two phases do nothing here, so a finished fight is handled once.
void TowerBattleLayer::update(float seconds) {
  if (m_phase == Phase::Fighting && m_field->isFinished()) {
    finishBattle();
  } else if (m_phase == Phase::AwaitingPrize) {
    awaitPrize(seconds);
  }
}

void TowerBattleLayer::finishBattle() {
  if (BattleModule::instance()->getBattleLogic()->getFinishData().win) {
    reportVictory();
    m_phase = Phase::AwaitingPrize;
    return;
  }
  Audio::stopMusic();
  showResult(BattleResultWindow::createDefeat([this] { menuEndEvent(); },
                                              BattleResultWindow::Host::TileMap));
}

// Empties the prize queue before sending the report, and keeps the request's number so that
// awaitPrize can look up its answer.
void TowerBattleLayer::reportVictory() {
  // A prize that came after an earlier battle had given up on it is not this battle's.
  if (m_towerIndex == kDanChallenge) {
    MainCityModule::instance()->dropBattlePrizes();
    m_report =
        MainCityModule::instance()->requestChallengeFinishMonster(static_cast<int16_t>(m_monster));
    return;
  }
  // Random tower prizes come through this queue too, although their report goes to
  // RandomTowerModule.
  TrialTowerModule::instance()->dropBattlePrizes();
  m_report = isRandomTower(m_state.kind)
                 ? RandomTowerModule::instance()->requestRandomTowerKeepMonster(m_towerIndex,
                                                                                m_level, m_monster)
                 : TrialTowerModule::instance()->requestFinishTrialTowerMonster(m_towerIndex,
                                                                                m_level, m_monster);
}

// Has to read the same queue that reportVictory emptied, or the wait would end without the prize.
bool TowerBattleLayer::popPrize(PBBattlePrizeWraper& prize) const {
  return m_towerIndex == kDanChallenge ? MainCityModule::instance()->popBattlePrize(prize)
                                       : TrialTowerModule::instance()->popBattlePrize(prize);
}

void TowerBattleLayer::awaitPrize(float seconds) {
  Audio::stopMusic();
  // The prize is looked for before the answer, so one that is already here is shown whatever the
  // state of the report.
  if (PBBattlePrizeWraper prize; popPrize(prize)) {
    m_win = true;
    return showResult(BattleResultWindow::createVictory(
        prize, [this] { menuEndEvent(); }, BattleResultWindow::Host::TileMap));
  }
  const Answer answer = answerOf(m_report);
  // The grace period does not run while the answer is pending; it starts with the first frame
  // after it.
  if (answer == Answer::Pending) return;
  if (answer == Answer::ReplyLost) {
    // The server took the victory, and its prize is in the player state, but not here to show.
    m_win = true;
    m_phase = Phase::Finished;
    return showResultInPack();
  }
  // Adds up frame times: at 60 frames a second, five seconds are about 300 frames.
  m_secondsSinceAnswer += seconds;
  // The server refused the victory, or its prize is lost: the monster stays.
  if (m_secondsSinceAnswer >= kPrizeGraceSeconds) m_phase = Phase::Finished;
}

void TowerBattleLayer::showResult(BattleResultWindow* window) {
  m_phase = Phase::ShowingResult;
  addChild(window);
}

// The win flag is left as it is: true after a victory's window, false after a defeat's.
void TowerBattleLayer::menuEndEvent() {
  Audio::stopEffects();
  m_phase = Phase::Finished;
}
