/*
 * Drives the login connection from a per-frame `update`: a pending connect is polled until it
 * settles, and otherwise one arrived reply is parsed and dispatched. Requests made before the
 * connection is up wait in the queue, which is flushed as soon as it is.
 */
#include "Classes/net/LoginServer.h"

#include "Classes/framework/Log.h"
#include "Classes/framework/LogicFrame.h"

namespace {

using State = TcpConnector::State;

constexpr uint16_t kLocalLoginPort = 2001;

}  // namespace

LoginServer* LoginServer::instance() {
  static LoginServer link(*LogicFrame::instance()->getMsgMgr());
  return &link;
}

bool LoginServer::doConnect(const std::string& host, uint16_t port) {
  if (!m_connector.connectto(host, port)) {
    Log::error("connect failed[{}]", m_connector.getConnectError());
    return false;
  }
  // A connect can complete at once. `update` then never sees `Connecting`, so the queue has to go
  // out here.
  if (isIn(State::Connected)) flushQueue();
  return true;
}

bool LoginServer::getLoginId() { return doConnect("127.0.0.1", kLocalLoginPort); }

bool LoginServer::sendMsg(uint16_t kind, uint16_t sequence, std::string_view body) {
  auto bytes = makeFrame(kind, sequence, body);
  if (!bytes) return false;
  if (isConnected()) return sendFrame(*bytes);
  m_queue.push_back(std::move(*bytes));
  return true;
}

void LoginServer::update(float) {
  // An idle link still reads, because `recvData` hands out replies that came before the connection
  // was lost.
  if (isIn(State::Connecting)) {
    advanceConnect();
  } else if (const auto bytes = m_connector.recvData()) {
    const frame::Reply reply = frame::parseReply(*bytes).value();
    if (m_dispatcher.triggerMsg(reply.kind, reply.body) != ErrorCode::kSuccess) doDisconnect();
  }
}

void LoginServer::advanceConnect() {
  m_connector.doConnecting();
  if (isIn(State::Idle)) {
    Log::error("login server connect failed[{}]", m_connector.getConnectError());
  } else if (isIn(State::Connected)) {
    Log::info("login server connect success");
    flushQueue();
  }
}
