/*
 * Drives one battle as a state machine that is stepped every frame. A defeat goes straight to the
 * result window; a victory is reported first and then waits for its prize. Closing the window
 * moves the state to one of the two Left values, and so do a lost reply and a prize that never
 * comes, both without a window. The layer does not remove itself: it stays in that last state for
 * its opener to read.
 */
#include "Classes/screens/story/MyMainTaskBattleLayer.h"

#include "Classes/device/SoundMgr.h"
#include "Classes/modules/BattleModule.h"
#include "Classes/modules/FriendModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/screens/battle/BattleFieldLayer.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/prize/BattleResultWindow.h"
#include "Classes/ui/servant/ServantLook.h"
#include "engine/Audio.h"

using namespace engine;

namespace {

/// How long a prize may trail the answer to the report before the victory counts as refused.
constexpr float kPrizeGraceSeconds = 5;

// The tap handler keeps references to the widgets, so all three must live as long as the button
// can be tapped. Disabling the button keeps a second tap from sending another request.
void offerFriendship(Widget& button, Widget& prompt, Widget& confirmation, uint32_t playerId) {
  button.onTap([&button, &prompt, &confirmation, playerId] {
    button.setEnabled(false);
    prompt.setVisible(false);
    confirmation.setVisible(true);
    FriendModule::instance()->requestFriendRequest(playerId);
  });
}

}  // namespace

bool MyMainTaskBattleLayer::init(const BattleState& battle, const PBPlayerSummaryInfoWraper& assist,
                                 bool assistIsFriend) {
  m_assist = assist;
  m_assistIsFriend = assistIsFriend;
  SoundMgr::instance()->playBgMusic("sound/battle.mp3");
  m_field = BattleFieldLayer::create(battle, /*canSkip=*/true);
  if (!m_field) return false;
  addChild(m_field);
  everyFrame([this](float seconds) { update(seconds); });
  return true;
}

bool MyMainTaskBattleLayer::hasAssist() const {
  return m_assist.PlayerId != PlayerModule::kNoAssist;
}

void MyMainTaskBattleLayer::update(float seconds) {
  if (m_state == State::Fighting && m_field->isFinished()) {
    finishBattle();
  } else if (m_state == State::AwaitingPrize) {
    awaitPrize(seconds);
  }
}

void MyMainTaskBattleLayer::finishBattle() {
  const BattleFinishData outcome = BattleModule::instance()->getBattleLogic()->getFinishData();
  if (!outcome.win) {
    return showResult(BattleResultWindow::createDefeat([this] { m_state = State::LeftDefeated; }),
                      /*friendPoints=*/0);
  }
  // Saved before the request, because reporting changes the task state and awaitPrize may have to
  // put the old one back.
  m_progressBeforeReport = LogicPlayer::instance()->TaskState;
  // Must come before the request: awaitPrize takes the first prize that pops, so one left from a
  // sweep would be shown for this battle.
  PlayerModule::instance()->dropMainTaskPrizes();
  m_report = PlayerModule::instance()->requestMainTaskFinish(
      outcome.chapter, outcome.checkpoint, outcome.monsterGroup, m_assist.PlayerId);
  m_state = State::AwaitingPrize;
}

void MyMainTaskBattleLayer::awaitPrize(float seconds) {
  // The prize is looked for before the answer, so one that is already here wins over both
  // fallbacks below.
  if (PBBattlePrizeWraper prize; PlayerModule::instance()->popMainTaskPrize(prize)) {
    const auto leave = [this] { m_state = State::LeftVictorious; };
    return showResult(BattleResultWindow::createVictory(prize, leave), prize.FriendPoint);
  }
  const Answer answer = answerOf(m_report);
  if (answer == Answer::Pending) return;
  if (answer == Answer::ReplyLost) {
    // The server took the victory, and the player state has its progress and prize.
    Audio::stopMusic();
    m_prizeLost = true;
    m_state = State::LeftVictorious;
    return;
  }
  // Reached only once the answer is in, since a pending one returns above. A slow answer therefore
  // uses up none of the five seconds.
  m_secondsSinceAnswer += seconds;
  if (m_secondsSinceAnswer < kPrizeGraceSeconds) return;
  // The report marked the checkpoint as passed, and the finished scene has no way out of its own.
  LogicPlayer::instance()->setTaskState(m_progressBeforeReport);
  m_state = State::LeftDefeated;
}

void MyMainTaskBattleLayer::showResult(BattleResultWindow* window, int friendPoints) {
  Audio::stopMusic();
  m_state = State::ShowingResult;
  if (hasAssist()) showAssist(window->layout(), friendPoints);
  addChild(window);
}

void MyMainTaskBattleLayer::showAssist(const Layout& window, int friendPoints) const {
  window.setEnabled("dypan_friend", true);
  window.setImage("dyimg_friend_icon", ServantLook::modelOf(m_assist.Captain.IdType).HEAD);
  window.setText("dylab_friend_name", m_assist.NickName);
  window.setText("dylab_fiend_du_num", Goods::gainText(friendPoints));
  window.setEnabled("dybtn_addfriend", !m_assistIsFriend);
  window.setVisible("dylab_friend_ask_tip", !m_assistIsFriend);
  offerFriendship(window.get("dybtn_addfriend"), window.get("dylab_friend_ask_tip"),
                  window.get("dylab_friendtip"), static_cast<uint32_t>(m_assist.PlayerId));
}
