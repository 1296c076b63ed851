/*
 * Builds request frames, sends them and counts the bytes that went out. A frame is either sent
 * directly or waits in the queue until `flushQueue` passes it to `sendFrame`.
 */
#include "Classes/net/ServerLink.h"

#include "Classes/framework/Log.h"
#include "cscommon/protocol/MsgShareBuf.h"

LinkActivity ServerLink::activity() const {
  return {.connecting = isIn(TcpConnector::State::Connecting),
          .connected = isIn(TcpConnector::State::Connected),
          .framesQueued = m_queue.size(),
          .hasUnreadFrame = m_connector.hasUnreadFrame(),
          .framesSent = m_connector.framesSent(),
          .framesReceived = m_connector.framesReceived(),
          .localPort = m_connector.localPort()};
}

std::optional<std::string> ServerLink::makeFrame(uint16_t kind, uint16_t sequence,
                                                 std::string_view body) {
  MsgShareBuf* buffer = MsgShareBuf::instance();
  if (!buffer->writeMessage(kind, sequence, body) ||
      buffer->getMsgSize() > frame::kMaxRequestSize) {
    Log::error("request[{}] is too long to be sent.", kind);
    return std::nullopt;
  }
  // Copied out of the shared buffer, so the frame can wait in a queue while others are built.
  return std::string(buffer->getMsg());
}

bool ServerLink::sendFrame(std::string_view bytes) {
  if (!m_connector.sendData(bytes)) return false;
  m_outBytes += bytes.size();
  return true;
}

bool ServerLink::flushQueue() {
  // A frame leaves the queue only after it was sent and reported, so a failed send keeps it at the
  // front and the order holds.
  while (!m_queue.empty() && sendFrame(m_queue.front())) {
    onFrameSent(m_queue.front());
    m_queue.pop_front();
  }
  return m_queue.empty();
}
