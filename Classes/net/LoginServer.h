#pragma once

#include "Classes/net/ServerLink.h"

/// The link to the login server, opened for one attempt at a time. It never reconnects, and it
/// closes when a reply finds no handler.
class LoginServer : public ServerLink {
 public:
  static constexpr size_t kMaxReplySize = 4096;

  static LoginServer* instance();
  explicit LoginServer(MsgMgr& dispatcher) : ServerLink(dispatcher, kMaxReplySize) {}

  /// False when the connect failed at once.
  bool doConnect(const std::string& host, uint16_t port);
  /// Queued requests stay queued.
  void doDisconnect() { m_connector.disconnect(); }
  /// Connects to a login server on this machine.
  bool getLoginId();

  /// Sends the request, or keeps it until a connect completes. False when it is too long or the
  /// send failed.
  template <typename Request>
  bool sendMsg(uint16_t sequence, const Request& request) {
    return sendMsg(Request::kKind, sequence, request.toString());
  }
  bool sendMsg(uint16_t kind, uint16_t sequence, std::string_view body);

  /// Completes a pending connect, or else hands at most one reply to the dispatcher.
  void update(float dt);

 private:
  void advanceConnect();
};
