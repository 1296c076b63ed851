/*
 * Polls a single HTTP exchange over a non-blocking connection. `checkGameServerLoad` stores the
 * target, then each `update` moves the connect on, sends the request once per connection and looks
 * for a reply. A connect that fails or a connection that is lost leaves the connector idle, so the
 * next `update` starts over.
 */
#include "Classes/net/GameServerHttp.h"

#include "Classes/framework/Log.h"

namespace {

using State = TcpConnector::State;

constexpr std::string_view kPath = "/gmc.php?ACT=checkload";
constexpr std::string_view kBody = "dorbelin";
constexpr size_t kMaxReplySize = 32;

std::string loadRequest(std::string_view host) {
  return fmt::format(
      "POST {} HTTP/1.1\r\nHost:{}\r\nContent-Length:{}\r\nUser-Agent:GS\r\n"
      "Connection:close\r\n\r\n{}",
      kPath, host, kBody.size(), kBody);
}

}  // namespace

GameServerHttp* GameServerHttp::instance() {
  static GameServerHttp client;
  return &client;
}

void GameServerHttp::checkGameServerLoad(const std::string& host, uint16_t port) {
  m_host = host;
  m_port = port;
  m_checking = true;
  connect();
}

void GameServerHttp::update(float) {
  if (!m_checking) return;
  if (m_connector.getState() == State::Idle) connect();
  m_connector.doConnecting();
  if (m_connector.getState() != State::Connected) return;

  if (!m_requestSent) m_requestSent = m_connector.sendData(loadRequest(m_host));
  const std::string reply = m_connector.recvDataHttp(kMaxReplySize);
  if (reply.empty()) return;
  Log::debug("{}", reply);
  m_checking = false;
}

void GameServerHttp::connect() {
  // A new connection has not carried the request yet, so it must go out again.
  m_requestSent = false;
  m_connector.connectto(m_host, m_port);
}
