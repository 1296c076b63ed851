/*
 * Runs one non-blocking socket through the states idle, connecting and connected. `connectto`
 * starts it, `doConnecting` polls for the outcome, and received bytes gather in `m_received`, from
 * which `recvData` takes frames. Two ways of closing differ: `closeSocket` keeps the received
 * bytes for later calls, while `disconnect` drops them as well.
 */
#include "Classes/net/TcpConnector.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

/// Beyond this many unread bytes nothing more is read, so that TCP holds the server back.
constexpr size_t kReceiveCapacity = 1'024'000;
constexpr size_t kReadSize = 2 * frame::kMaxReplySize;
constexpr size_t kMinSendSize = 2;
constexpr int kMaxSendCalls = 15;

bool g_exiting = false;

bool shouldTryAgain() { return errno == EAGAIN || errno == EINTR; }

/// Whether one of the events, or an error, is pending on the socket right now.
bool isPending(int socket, short events) {
  // The zero timeout makes `poll` return at once. Errors and hang-ups are reported even when
  // `events` does not ask for them.
  pollfd query{socket, events, 0};
  return poll(&query, 1, 0) > 0;
}

}  // namespace

TcpConnector::TcpConnector(size_t maxFrameSize)
    : m_received(FrameReader::forReplies(maxFrameSize)) {}

TcpConnector::~TcpConnector() { closeSocket(); }

void TcpConnector::setExiting(bool exiting) { g_exiting = exiting; }

bool TcpConnector::connectto(const std::string& host, uint16_t port) {
  if (g_exiting) return false;
  disconnect();
  m_connectError = 0;
  m_framesSent = m_framesReceived = 0;

  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  // Takes numeric addresses only; a host name fails here with `EINVAL` and is not looked up.
  if (inet_aton(host.c_str(), &address.sin_addr) == 0) return failConnect(EINVAL);
  m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (m_socket < 0) return failConnect(errno);

  if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    // A connect may complete within the call, so callers cannot count on seeing `Connecting`
    // first.
    m_state = State::Connected;
  } else if (errno == EINPROGRESS || errno == EINTR) {
    // An interrupted connect also goes on in the background, so both cases are polled the same
    // way.
    m_state = State::Connecting;
  } else {
    return failConnect(errno);
  }
  return true;
}

bool TcpConnector::connectto(uint32_t address, uint16_t port) {
  // The highest byte is printed first, so `address` is in host byte order; a top byte of 0x7F
  // gives a host that begins with 127.
  return connectto(fmt::format("{}.{}.{}.{}", address >> 24, address >> 16 & 0xFF,
                               address >> 8 & 0xFF, address & 0xFF),
                   port);
}

void TcpConnector::doConnecting() {
  if (g_exiting || m_state != State::Connecting || !isPending(m_socket, POLLOUT)) return;

  int error = 0;
  socklen_t size = sizeof error;
  // A failed connect makes the socket writable too, so only `SO_ERROR` tells success from failure.
  if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  if (error == 0) {
    m_state = State::Connected;
  } else {
    failConnect(error);
  }
}

void TcpConnector::disconnect() {
  closeSocket();
  m_received.clear();
}

bool TcpConnector::isConnect() {
  if (m_state == State::Connected && isPending(m_socket, POLLRDHUP)) loseConnection();
  return m_state == State::Connected;
}

bool TcpConnector::sendData(std::string_view bytes) {
  if (!isConnect() || bytes.size() < kMinSendSize || bytes.size() > frame::kMaxRequestSize) {
    return false;
  }
  // Retries at once instead of waiting for room, and the limit on calls keeps a full socket from
  // holding up the caller.
  for (int call = 0; call < kMaxSendCalls && !bytes.empty(); ++call) {
    const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(sent);
    } else if (sent == 0 || !shouldTryAgain()) {
      break;
    }
  }
  if (!bytes.empty()) {
    // Part of the frame may be out already, and the peer would take the next frame for its
    // remainder, so this connection cannot be used further.
    loseConnection();
    return false;
  }
  ++m_framesSent;
  return true;
}

void TcpConnector::readAhead() {
  // Asks for room for a full chunk before each read, so this loop never takes the buffer past its
  // capacity.
  while (m_state == State::Connected && m_received.size() + kReadSize <= kReceiveCapacity) {
    const Read result = readOnce();
    // Frames that came before the close stay in `m_received`, so `recvData` can still hand them
    // out.
    if (result == Read::Closed) closeSocket();
    if (result != Read::Data) break;
  }
  if (m_received.isBroken()) disconnect();
}

std::optional<std::string> TcpConnector::recvData() {
  readAhead();
  auto bytes = m_received.next();
  if (bytes) ++m_framesReceived;
  return bytes;
}

std::string TcpConnector::recvDataHttp(size_t maxSize) {
  if (m_state != State::Connected) return {};
  std::string bytes(maxSize, '\0');
  // Reads past `m_received`, so bytes taken here never reach `recvData`.
  const ssize_t size = recv(m_socket, bytes.data(), bytes.size(), 0);
  if (size > 0) return bytes.substr(0, size);
  if (size == 0 || !shouldTryAgain()) disconnect();
  return {};
}

uint16_t TcpConnector::localPort() const {
  // Zeroed, so the port is 0 when there is no socket.
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (m_socket >= 0) getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

bool TcpConnector::failConnect(int error) {
  // The error arrives as an argument because closing the socket may change `errno`.
  m_connectError = error;
  disconnect();
  return false;
}

TcpConnector::Read TcpConnector::readOnce() {
  std::array<char, kReadSize> chunk;
  const ssize_t size = recv(m_socket, chunk.data(), chunk.size(), 0);
  // A size of 0 means that the peer has ended its side, so it counts as closed and not as nothing
  // to read.
  if (size <= 0) return size < 0 && shouldTryAgain() ? Read::Nothing : Read::Closed;
  m_received.append({chunk.data(), static_cast<size_t>(size)});
  return Read::Data;
}

void TcpConnector::loseConnection() {
  // The peer's last words, such as why it hung up, may still be waiting in the socket.
  while (m_received.size() < kReceiveCapacity && readOnce() == Read::Data) {
  }
  closeSocket();
}

void TcpConnector::closeSocket() {
  if (m_socket >= 0) close(m_socket);
  m_socket = -1;
  m_state = State::Idle;
}
