/*
 * Implements a small TCP server that runs on the test's own thread, along with the wait loop that
 * drives it. The constructor takes a free port, listen opens it, and each poll accepts a waiting
 * client and collects what it sent. The collected bytes stay across hang-ups, and requests parses
 * all of them anew at each call.
 */
#include "tests/Classes/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

#include "cscommon/protocol/FrameReader.h"
#include "cscommon/protocol/MsgShareBuf.h"

bool runUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + 30s;
  // The condition is tested before the first step, so a state already reached costs no frame.
  // After 30 seconds the wait fails instead of hanging.
  while (!done()) {
    if (steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(100us);
  }
  return true;
}

LoopbackServer::LoopbackServer() : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  // No port is set, so the system picks a free one, which getsockname then reads back. Until
  // listen is called, connections to it are refused.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {inet_addr(kHost)}};
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
  m_port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
  hangUp();
  close(m_listener);
}

void LoopbackServer::listen() { ::listen(m_listener, SOMAXCONN); }

void LoopbackServer::poll() {
  // The listener does not block, so without a waiting client this fails at once. A new client
  // replaces the old one.
  if (const int client = accept(m_listener, nullptr, nullptr); client >= 0) {
    hangUp();
    m_client = client;
    const int on = 1;
    setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  std::array<char, 4096> chunk;
  while (hasClient()) {
    const ssize_t size = recv(m_client, chunk.data(), chunk.size(), MSG_DONTWAIT);
    // Zero means that the client closed its end. A negative size usually means that nothing more
    // has come yet.
    if (size == 0) hangUp();
    if (size <= 0) break;
    m_bytes.append(chunk.data(), size);
  }
}

void LoopbackServer::hangUp() {
  if (hasClient()) close(m_client);
  m_client = -1;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  FrameReader reader = FrameReader::forRequests();
  reader.append(m_bytes);
  std::vector<Request> requests;
  while (const auto bytes = reader.next()) {
    // value() throws on a frame that is no request, so garbage fails the test rather than being
    // skipped.
    const frame::Request request = frame::parseRequest(*bytes).value();
    requests.push_back({request.kind, request.sequence, std::string(request.body)});
  }
  return requests;
}

void LoopbackServer::send(std::string_view bytes) {
  // MSG_NOSIGNAL turns a send to a closed connection into a failed check, where the signal would
  // end the whole test program.
  EXPECT_EQ(::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void LoopbackServer::sendPlain(uint16_t kind, std::string_view body) {
  MsgShareBuf buffer;
  ASSERT_TRUE(buffer.writePlainMessage(kind, body));
  send(buffer.getMsg());
}
