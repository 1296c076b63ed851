/*
 * Runs one ladder fight from start to result. init builds the battle state from the player's
 * active team and the opponent's servants and opens the battle, whose callback leads to finish.
 * That sends the outcome to the server and shows the result panel without waiting for a reply. The
 * panel's quit button then opens a newly created ladder.
 */
#include "Classes/screens/arena/CompetitiveLayer.h"

#include <cstdlib>

#include "Classes/modules/ArenaModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/arena/CompetitiveRankListLayer.h"
#include "Classes/screens/battle/PlayerBattle.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/lookups/TableUtil.h"
#include "engine/Actions.h"
#include "engine/Audio.h"

using namespace engine;

namespace {

constexpr float kTurnSeconds = 3;
constexpr float kFullTurn = 360;
constexpr int kResultZ = 100;

}  // namespace

bool CompetitiveLayer::init(SCCompetitivePlayerInfoWraper& opponent) {
  m_defender = static_cast<int32_t>(opponent.PlayerID);
  const LogicPlayer::Team team = LogicPlayer::instance()->getActiveBattleArray();
  const BattleState state =
      BattleState::makeBattleState(team, opponent.Servant, static_cast<int>(lrand48()));
  m_battle = PlayerBattle::open(*this, state, /*canSkip=*/true,
                                [this](const BattleFinishData& outcome) { finish(outcome.win); });
  // A battle that did not open leaves this false, yet init still succeeds.
  m_fighting = m_battle != nullptr;
  return true;
}

void CompetitiveLayer::finish(bool won) {
  Audio::stopMusic();
  // The server gets the defender's id, kept since init, with 1 for a win and 0 for a defeat.
  ArenaModule::instance()->requestCompetitiveSuccess(m_defender, won ? 1 : 0);
  showResult(won);
  m_fighting = false;
}

void CompetitiveLayer::showResult(bool won) {
  const Layout result =
      addLayout("cocosui/competitive_jiesuan.json", TouchPriority::Dialog, kResultZ);
  result.setVisible("dypan_win", won);
  result.setVisible("dyimg_lose", !won);
  if (won) {
    result.setText("dylab_successrep", TableUtil::getOptionalConfig(Option::LadderVictoryScore));
    // One full turn takes three seconds and repeats until the widget goes.
    result.get("dyimg_win").runAction(act::forever(act::rotateBy(kTurnSeconds, kFullTurn)));
    Audio::playEffect("sound/win.mp3");
  } else {
    result.setText("dylab_faildrep", TableUtil::getOptionalConfig(Option::LadderDefeatScore));
    Audio::playEffect("sound/lose.mp3");
  }
  result.onTap("dybtn_quit", [] {
    // Cuts off the win or lose sound, which could otherwise play on over the ladder.
    Audio::stopEffects();
    GameMainScene::switchActiveLayer(CompetitiveRankListLayer::create(), MoneyBar::Shown,
                                     Music::PlayMain);
  });
}
