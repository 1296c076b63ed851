#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cscommon/base/NonCopyable.h"
#include "cscommon/protocol/FrameReader.h"

/// A TCP connection that never blocks: it connects by polling, sends whole frames and hands out
/// one whole frame a call.
class TcpConnector : public qo::NonCopyable {
 public:
  enum class State { Idle, Connecting, Connected };

  /// A received frame longer than `maxFrameSize` closes the connection.
  explicit TcpConnector(size_t maxFrameSize = frame::kMaxReplySize);
  ~TcpConnector() override;

  /// Set when the game ends: no connection starts or completes while it is.
  static void setExiting(bool exiting);

  /// Drops any earlier connection and starts one to a numeric IPv4 address. False when that failed
  /// at once.
  bool connectto(const std::string& host, uint16_t port);
  bool connectto(uint32_t address, uint16_t port);
  /// Advances a pending connect; call it once a frame.
  void doConnecting();
  /// Closes the connection and drops what was received but not handed out.
  void disconnect();

  /// Whether the connection is up and the peer has not closed it.
  bool isConnect();
  State getState() const { return m_state; }
  /// The `errno` of the step at which the last connect failed.
  int getConnectError() const { return m_connectError; }

  /// True when the whole frame went out. A frame of an impossible size is only refused; any other
  /// failure closes the connection.
  bool sendData(std::string_view bytes);
  /// Takes in what has arrived, without handing anything out.
  void readAhead();
  /// The next whole frame. Those that arrived before the connection was lost are still handed out.
  std::optional<std::string> recvData();
  /// Up to `maxSize` bytes as they come, for a peer that does not speak in frames.
  std::string recvDataHttp(size_t maxSize);

  /// The port at this end, or 0.
  uint16_t localPort() const;
  bool hasUnreadFrame() const { return m_received.hasFrame(); }
  /// Counted since the last `connectto`.
  size_t framesSent() const { return m_framesSent; }
  size_t framesReceived() const { return m_framesReceived; }

 private:
  enum class Read { Data, Nothing, Closed };

  bool failConnect(int error);
  Read readOnce();
  void loseConnection();
  void closeSocket();

  int m_socket = -1;
  State m_state = State::Idle;
  int m_connectError = 0;
  FrameReader m_received;
  size_t m_framesSent = 0;
  size_t m_framesReceived = 0;
};
