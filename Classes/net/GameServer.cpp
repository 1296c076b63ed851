#include "Classes/net/GameServer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Classes/framework/Log.h"
#include "Classes/framework/LogicFrame.h"
#include "cscommon/protocol/MsgShareBuf.h"
#include "cscommon/protocol/Requests.h"

using State = TcpConnector::State;

namespace {

/// A server that closes the link after the replayed login this many times running turns it away.
constexpr int kReplaysBeforeGivingUp = 3;
/// A replayed login that has no answer by then is given up, as a fresh one is.
constexpr float kReplayAnswerSeconds = 30;

}  // namespace

GameServer* GameServer::instance() {
  static GameServer link(*LogicFrame::instance()->getMsgMgr());
  return &link;
}

bool GameServer::doConnect(const std::string& host, uint16_t port) {
  m_host = host;
  m_port = port;
  m_connectFailureLogged = false;
  return m_connector.connectto(host, port);
}

void GameServer::doDisconnect() {
  m_freshLoginOwed = false;
  m_reconnectPending = false;
  m_askingWhatWasHandled = false;
  m_wasConnected = false;
  m_replaysUnconfirmed = 0;
  m_connector.disconnect();
}

bool GameServer::doReconnect() {
  if (m_loginFrame.empty() || isConnected()) return false;
  m_reconnectPending = true;
  // Connecting would drop what the lost connection still has to say, so that comes first.
  if (m_connector.hasUnreadFrame()) return false;
  // A server that closed the link at each replayed login is turning it away: `update` gives up.
  if (m_replaysUnconfirmed >= kReplaysBeforeGivingUp) return false;

  m_connector.connectto(m_host, m_port);
  if (!isIn(State::Connected)) return false;
  resumeAfterReconnect();
  return isConnected();
}

bool GameServer::sendMsg(uint16_t kind, uint16_t sequence, std::string_view body) {
  auto bytes = makeFrame(kind, sequence, body);
  if (!bytes) return false;
  m_repliesLost.erase(sequence);
  if (kind == CSLoginIdWraper::kKind) {
    m_loginFrame = *bytes;
    m_freshLoginOwed = m_loggedIn;
  }
  // The question of what the server handled goes ahead of the requests that wait for its answer.
  if (m_askingWhatWasHandled && kind == CSRequestPlayerDataWraper::kKind && isConnected()) {
    return sendFrame(*bytes);
  }
  m_queue.push_back(std::move(*bytes));
  sendQueueOrReconnect();
  return true;
}

void GameServer::update(float dt) {
  noticeUnansweredReplay(dt);
  if (m_reconnectPending && isIn(State::Idle)) doReconnect();
  if (isIn(State::Connecting)) advanceConnect();
  if (const auto bytes = m_connector.recvData()) dispatchFrame(*bytes);
  noticeDrop();
  noticeLostLogin();
}

void GameServer::dispatchFrame(std::string_view bytes) {
  const auto reply = frame::parseReply(bytes);
  if (!reply) return;
  m_inBytes += bytes.size();
  if (!reply->isCompressed()) {
    m_dispatcher.triggerMsg(reply->kind, reply->body);
    return;
  }

  MsgShareBuf* buffer = MsgShareBuf::instance();
  if (!buffer->deCompressMessage(reply->kind, reply->body)) return;
  m_inCompressedBytes += reply->body.size();
  m_inUnpackedBytes += buffer->getMsgSize();
  // A copy, because a handler that sends a request overwrites the shared buffer.
  m_dispatcher.triggerMsg(reply->plainKind(), std::string(buffer->getMsg()));
}

void GameServer::SetReLoginSucc() {
  m_freshLoginOwed = false;
  m_loggedIn = true;
  m_reconnectPending = false;
  m_askingWhatWasHandled = false;
  m_replaysUnconfirmed = 0;
  clearQueue();
  m_unanswered.clear();
  m_repliesLost.clear();
}

std::vector<uint16_t> GameServer::dropHeldRequests() {
  doDisconnect();
  std::vector<uint16_t> held;
  for (const std::string& bytes : m_queue) {
    if (const auto request = frame::parseRequest(bytes)) held.push_back(request->sequence);
  }
  std::ranges::transform(m_unanswered, std::back_inserter(held), &Sent::sequence);
  clearQueue();
  m_unanswered.clear();
  return held;
}

std::vector<uint16_t> GameServer::abandonLogin() {
  std::vector<uint16_t> held = dropHeldRequests();
  if (const auto login = frame::parseRequest(m_loginFrame)) held.push_back(login->sequence);
  // A later request must not replay a login that the server never took.
  m_loginFrame.clear();
  m_loggedIn = true;
  return held;
}

std::vector<uint16_t> GameServer::abandonReconnect() {
  std::vector<uint16_t> held = dropHeldRequests();
  // The server may have handled those sent before the cut; its next login brings what they did.
  m_repliesLost.insert(held.begin(), held.end());
  return held;
}

bool GameServer::setReloginSucc() {
  m_freshLoginOwed = false;
  // A confirmation that the lost connection still held: the reconnect replays the login anyway.
  if (m_reconnectPending && !isConnected()) return true;
  const bool isReconnect = !m_loggedIn;
  m_reconnectPending = false;
  m_replaysUnconfirmed = 0;
  m_loggedIn = true;
  if (isReconnect && !m_unanswered.empty() && !m_toldWhatWasHandled) {
    m_askingWhatWasHandled = true;
    return false;
  }
  resendUnanswered();
  sendQueueOrReconnect();
  return true;
}

std::vector<uint16_t> GameServer::requestHandled(uint16_t sequence) {
  // Between the replayed login and its confirmation, this is the server's word on the requests
  // that the drop left without an answer.
  if (!m_loggedIn) m_toldWhatWasHandled = true;
  const auto found = std::ranges::find(m_unanswered, sequence, &Sent::sequence);
  if (found == m_unanswered.end()) return {};

  // The server handles the requests in the order they came, so the ones before it are done too.
  const auto end = std::next(found);
  std::vector<uint16_t> answered;
  for (auto each = m_unanswered.begin(); each != end; ++each) {
    answered.push_back(each->sequence);
    if (each->beforeCut) m_repliesLost.insert(each->sequence);
  }
  m_unanswered.erase(m_unanswered.begin(), end);
  return answered;
}

void GameServer::playerDataSynced() {
  if (!std::exchange(m_askingWhatWasHandled, false)) return;
  resendUnanswered();
  sendQueueOrReconnect();
}

LinkActivity GameServer::activity() const {
  LinkActivity activity = ServerLink::activity();
  activity.connecting |= m_reconnectPending && !activity.connected;
  return activity;
}

void GameServer::onFrameSent(const std::string& bytes) {
  const auto request = frame::parseRequest(bytes);
  if (request && request->kind != CSLoginIdWraper::kKind) {
    m_unanswered.push_back({request->sequence, bytes});
  }
}

void GameServer::sendQueueOrReconnect() {
  if (isConnected() && m_loggedIn && !m_askingWhatWasHandled) flushQueue();
  if (!m_queue.empty() && isIn(State::Idle) && !m_freshLoginOwed) {
    m_loggedIn = false;
    doReconnect();
  }
}

void GameServer::noticeDrop() {
  const bool connected = isConnected();
  // Nothing else would come to pick the link up again, and the player waits.
  if (m_wasConnected && !connected && isAnswerOwed() && !m_freshLoginOwed) {
    m_loggedIn = false;
    doReconnect();
  }
  m_wasConnected = connected;
}

void GameServer::noticeLostLogin() {
  // What the server said before it closed, a refusal perhaps, is heard out first.
  if (!m_freshLoginOwed || !isIn(State::Idle) || m_connector.hasUnreadFrame()) return;
  m_freshLoginOwed = false;
  if (m_onLoginLost) m_onLoginLost();
}

void GameServer::noticeUnansweredReplay(float dt) {
  if (m_replaysUnconfirmed == 0 || !m_reconnectPending || !m_onReconnectLost) return;
  if (isConnected()) {
    m_replaySecondsLeft -= dt;
    if (m_replaySecondsLeft >= 0) return;
  } else if (m_replaysUnconfirmed < kReplaysBeforeGivingUp || m_connector.hasUnreadFrame()) {
    return;
  }
  m_onReconnectLost();
}

void GameServer::advanceConnect() {
  m_connector.doConnecting();
  if (isIn(State::Idle)) {
    // A reconnect is tried on every frame; one line for the whole outage is enough.
    if (!std::exchange(m_connectFailureLogged, true)) {
      Log::error("game server connect failed[{}]", m_connector.getConnectError());
    }
  } else if (isIn(State::Connected)) {
    m_connectFailureLogged = false;
    Log::info("game server connect success");
    if (m_reconnectPending) {
      resumeAfterReconnect();
    } else {
      sendQueueOrReconnect();
    }
  }
}

void GameServer::resumeAfterReconnect() {
  // A login that is still queued never reached the server. It goes out as the fresh login it is.
  const bool isFreshLogin = !m_queue.empty() && m_queue.front() == m_loginFrame;
  if (!(isFreshLogin ? flushQueue() : sendFrame(m_loginFrame))) return;

  m_loggedIn = isFreshLogin;
  for (Sent& sent : m_unanswered) sent.beforeCut = true;
  // A replayed login counts only once the server has confirmed it; a drop before that retries.
  m_reconnectPending = !isFreshLogin;
  m_toldWhatWasHandled = false;
  m_askingWhatWasHandled = false;
  if (isFreshLogin) return;
  ++m_replaysUnconfirmed;
  m_replaySecondsLeft = kReplayAnswerSeconds;
  if (m_onLoginReplayed) m_onLoginReplayed();
}

void GameServer::resendUnanswered() {
  for (auto each = m_unanswered.rbegin(); each != m_unanswered.rend(); ++each) {
    m_queue.push_front(std::move(each->frame));
  }
  m_unanswered.clear();
}
