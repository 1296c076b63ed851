#include "Classes/net/GameServer.h"

#include <utility>

#include "Classes/framework/Log.h"
#include "Classes/framework/LogicFrame.h"
#include "cscommon/protocol/MsgShareBuf.h"
#include "cscommon/protocol/Requests.h"

using State = TcpConnector::State;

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
  m_reconnectPending = false;
  m_connector.disconnect();
}

bool GameServer::doReconnect() {
  if (m_loginFrame.empty() || isConnected()) return false;
  m_reconnectPending = true;
  // Connecting would drop what the lost connection still has to say, so that comes first.
  if (m_connector.hasUnreadFrame()) return false;

  m_connector.connectto(m_host, m_port);
  if (!isIn(State::Connected)) return false;
  resumeAfterReconnect();
  return true;
}

bool GameServer::sendMsg(uint16_t kind, uint16_t sequence, std::string_view body) {
  auto bytes = makeFrame(kind, sequence, body);
  if (!bytes) return false;
  if (kind == CSLoginIdWraper::kKind) m_loginFrame = *bytes;
  m_queue.push_back(std::move(*bytes));
  sendQueueOrReconnect();
  return true;
}

void GameServer::update(float) {
  if (m_reconnectPending && isIn(State::Idle)) doReconnect();
  if (isIn(State::Connecting)) advanceConnect();
  if (const auto bytes = m_connector.recvData()) dispatchFrame(*bytes);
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
  m_loggedIn = true;
  m_reconnectPending = false;
  clearQueue();
}

void GameServer::setReloginSucc() {
  m_loggedIn = true;
  sendQueueOrReconnect();
}

LinkActivity GameServer::activity() const {
  LinkActivity activity = ServerLink::activity();
  activity.connecting |= m_reconnectPending;
  return activity;
}

void GameServer::sendQueueOrReconnect() {
  if (isConnected() && m_loggedIn) flushQueue();
  if (!m_queue.empty() && isIn(State::Idle)) {
    m_loggedIn = false;
    doReconnect();
  }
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

  m_reconnectPending = false;
  m_loggedIn = isFreshLogin;
  if (!isFreshLogin && m_onLoginReplayed) m_onLoginReplayed();
}
