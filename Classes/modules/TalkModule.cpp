/*
 * Sends chat lines and sorts the received ones: a broadcast goes to the save file and clears the
 * seen flag if its text is new there, while any other line joins a queue that is read from the
 * front and announced by a signal.
 */
#include "Classes/modules/TalkModule.h"

#include "Classes/device/SaveData.h"
#include "Classes/framework/Signal.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

ErrorCode TalkModule::initialize() {
  m_broadcastsSeen = true;
  return bindHandlers(&TalkModule::msgTalking);
}

ErrorCode TalkModule::talkTo(uint32_t toPlayer, std::string_view text) {
  if (text.empty() || text.size() > kMaxLineBytes) return ErrorCode::kFailure;
  LogicPlayer::instance()->sendGameMsg(
      CSTalkMsgWraper{.ToPlayer = toPlayer, .Msg = std::string(text)});
  return ErrorCode::kSuccess;
}

bool TalkModule::popTalkingMsg(SCTalkWraper& line) {
  if (m_lines.empty()) return false;
  line = std::move(m_lines.front());
  m_lines.pop_front();
  return true;
}

bool TalkModule::checkInSaveData(std::string_view text) {
  std::string stored = SaveData::instance()->getValue(SaveKey::kBroadcastsShown);
  if (stored.find(text) != std::string::npos) return true;
  // The separator goes only between texts: `a`, then `b`, is stored as `a$b`.
  if (!stored.empty()) stored += kBroadcastSeparator;
  stored += text;
  SaveData::instance()->save(SaveKey::kBroadcastsShown, stored);
  return false;
}

void TalkModule::msgTalking(const SCTalkWraper& line) {
  if (line.FromPlayer == ChatChannel::Broadcast) {
    if (!checkInSaveData(line.Msg)) m_broadcastsSeen = false;
    return;
  }
  m_lines.push_back(line);
  // The length is taken after the push, so the signal never carries 0.
  Signal::instance()->triggerSignal(Signal::kChatQueued, static_cast<int>(m_lines.size()));
}
