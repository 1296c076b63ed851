#pragma once

#include <functional>

#include "Classes/net/ServerLink.h"

/// The link to the game server. It never reconnects by itself: a request that finds the connection
/// down is queued and starts a reconnect, which replays the last login; the queue goes out once
/// the server has confirmed that login.
class GameServer : public ServerLink {
 public:
  static GameServer* instance();
  explicit GameServer(MsgMgr& dispatcher) : ServerLink(dispatcher, frame::kMaxReplySize) {}

  /// Keeps the address for reconnects. False when the connect failed at once.
  bool doConnect(const std::string& host, uint16_t port);
  /// Closes the connection and gives up a reconnect. Queued requests stay queued.
  void doDisconnect();
  /// Starts a reconnect, if there is a login to replay. True when it has connected already.
  bool doReconnect();

  /// Sends the request or queues it. False only when it is too long to be sent at all.
  template <typename Request>
  bool sendMsg(uint16_t sequence, const Request& request) {
    return sendMsg(Request::kKind, sequence, request.toString());
  }
  bool sendMsg(uint16_t kind, uint16_t sequence, std::string_view body);

  /// Advances a connect and hands at most one message to the dispatcher.
  void update(float dt);
  /// Unpacks one whole frame and hands it to the dispatcher. A corrupt one is dropped.
  void dispatchFrame(std::string_view bytes);

  /// A fresh login starts: nothing queued for an earlier one will be sent.
  void SetReLoginSucc();
  /// The server confirmed the login: the requests held back for it go out.
  void setReloginSucc();
  /// False from the start of a reconnect until the server has confirmed the replayed login.
  bool isLoggedIn() const { return m_loggedIn; }
  /// The listener runs whenever a reconnect has sent its login.
  void onLoginReplayed(std::function<void()> listener) { m_onLoginReplayed = std::move(listener); }

  /// The id that the server gave itself at the last login, or -1.
  int getGameServerId() const { return m_gameServerId; }
  void setGameServerId(int id) { m_gameServerId = id; }

  LinkActivity activity() const override;
  size_t getInBytes() const { return m_inBytes; }
  /// The size of the compressed bodies received, before and after unpacking.
  size_t getRealInCompressBytes() const { return m_inCompressedBytes; }
  size_t getRealInUncompressBytes() const { return m_inUnpackedBytes; }

 private:
  void sendQueueOrReconnect();
  void advanceConnect();
  void resumeAfterReconnect();

  std::string m_host;
  uint16_t m_port = 0;
  std::string m_loginFrame;
  bool m_reconnectPending = false;
  bool m_loggedIn = true;
  bool m_connectFailureLogged = false;
  std::function<void()> m_onLoginReplayed;
  int m_gameServerId = -1;

  size_t m_inBytes = 0;
  size_t m_inCompressedBytes = 0;
  size_t m_inUnpackedBytes = 0;
};
