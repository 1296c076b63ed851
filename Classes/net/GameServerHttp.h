#pragma once

#include <cstdint>
#include <string>

#include "Classes/net/TcpConnector.h"

/// Asks a game server's host for its load over HTTP, retrying until any reply comes.
class GameServerHttp {
 public:
  static GameServerHttp* instance();

  void checkGameServerLoad(const std::string& host, uint16_t port);
  bool isChecking() const { return m_checking; }
  void update(float dt);

  bool isConnected() { return m_connector.isConnect(); }
  void doDisconnect() { m_connector.disconnect(); }

 private:
  void connect();

  TcpConnector m_connector;
  std::string m_host;
  uint16_t m_port = 0;
  bool m_requestSent = false;
  bool m_checking = false;
};
