#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "Classes/framework/MsgMgr.h"
#include "Classes/net/LinkActivity.h"
#include "Classes/net/TcpConnector.h"

/// What the links to the login server and the game server share: a connection, a queue of requests
/// that wait for it, and the dispatcher that gets the replies.
class ServerLink : public qo::NonCopyable {
 public:
  bool isConnected() { return m_connector.isConnect(); }
  /// Forgets the requests that have not gone out.
  void clearQueue() { m_queue.clear(); }

  virtual LinkActivity activity() const;
  /// Takes in what has arrived, so that `activity` knows of it.
  void readAhead() { m_connector.readAhead(); }
  size_t getOutBytes() const { return m_outBytes; }

 protected:
  ServerLink(MsgMgr& dispatcher, size_t maxReplySize)
      : m_dispatcher(dispatcher), m_connector(maxReplySize) {}

  /// The request's frame; nothing when it is too long to be sent.
  static std::optional<std::string> makeFrame(uint16_t kind, uint16_t sequence,
                                              std::string_view body);

  bool sendFrame(std::string_view bytes);
  /// Sends the queue in order. False when a send failed: that frame and the rest stay queued.
  bool flushQueue();
  /// Each frame that `flushQueue` sent.
  virtual void onFrameSent(const std::string& /*bytes*/) {}
  bool isIn(TcpConnector::State state) const { return m_connector.getState() == state; }

  MsgMgr& m_dispatcher;
  TcpConnector m_connector;
  std::deque<std::string> m_queue;

 private:
  size_t m_outBytes = 0;
};
