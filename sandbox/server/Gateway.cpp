/*
 * Takes connections on a loopback port, cuts the bytes that come in into frames and hands those to
 * the service, normally once they are due. A Connection moves data from read() through m_reader
 * into m_inbox; serve() drains that queue into the service, whose replies come back through send()
 * and leave one at a time from m_outbox. A pending read or write holds a shared pointer to its
 * connection and so keeps it alive. Nothing here is locked, so calls have to come from the thread
 * that runs the io_context.
 */
#include "sandbox/server/Gateway.h"

#include <fmt/core.h>

#include <asio/write.hpp>
#include <deque>
#include <utility>

#include "cscommon/base/Host.h"
#include "cscommon/protocol/FrameReader.h"
#include "cscommon/protocol/MsgShareBuf.h"

namespace sandbox {

using asio::ip::tcp;

class Gateway::Connection : public Link, public std::enable_shared_from_this<Connection> {
 public:
  Connection(Gateway& gateway, tcp::socket socket)
      : m_gateway(gateway), m_socket(std::move(socket)) {}

  void send(const Message& message) override {
    if (m_traffic.closed) return;
    MsgShareBuf frames;
    const bool fits = m_gateway.m_frames == Frames::Plain
                          ? frames.writePlainMessage(message.kind, message.body)
                          : frames.writeMessage(message.kind, message.body);
    if (!fits) {
      return cscommon::host().logError(fmt::format("reply {} is too long to send", message.kind));
    }
    ++m_traffic.sent;
    m_outbox.emplace_back(frames.getMsg());
    // The front message stays queued while it is being written, so a size of 1 means that no write
    // was running. Otherwise onWritten() starts the next one, since two writes at once could mix
    // their bytes.
    if (m_outbox.size() == 1) write();
  }

  // Requests not yet served are dropped, but queued replies still go out: onWritten() hangs up
  // after the last one.
  void close() override {
    m_traffic.closed = true;
    m_inbox.clear();
    if (m_outbox.empty()) hangUp();
  }

  bool isOpen() const override { return !m_traffic.closed; }

  Traffic traffic() const {
    Traffic traffic = m_traffic;
    traffic.waiting = m_inbox.size();
    return traffic;
  }

  void read() {
    m_socket.async_read_some(asio::buffer(m_chunk),
                             [self = shared_from_this()](std::error_code error, size_t size) {
                               error ? self->onClientGone() : self->onBytes(size);
                             });
  }

  void serve(double now, double delay) {
    // The due time is fixed when a request is first seen here. Seen at 100 with a delay of 3, it
    // is due at 103, whatever delay a later call brings. Only the front is tested, so no request
    // overtakes an earlier one.
    for (Pending& pending : m_inbox) pending.due = pending.due.value_or(now + delay);
    while (!m_inbox.empty() && *m_inbox.front().due <= now) serveFirst();
  }

 private:
  struct Pending {
    std::string frame;
    std::optional<double> due;
  };

  void onBytes(size_t size) {
    m_reader.append({m_chunk.data(), size});
    while (auto frame = m_reader.next()) {
      ++m_traffic.received;
      if (isOpen()) m_inbox.push_back({std::move(*frame), std::nullopt});
    }
    m_gateway.m_onArrival();
    m_reader.isBroken() ? close() : read();
  }

  // What a client sent as it quit still counts.
  void onClientGone() {
    // Marked closed first, so that send() drops the replies to these last requests, which are
    // served whether due or not.
    m_traffic.closed = true;
    while (!m_inbox.empty()) serveFirst();
    hangUp();
  }

  void serveFirst() {
    // Taken off the queue before the service runs, as the service may call close(), which empties
    // m_inbox.
    const std::string bytes = std::move(m_inbox.front().frame);
    m_inbox.pop_front();
    m_gateway.m_service(shared_from_this(), *frame::parseRequest(bytes));
  }

  void write() {
    asio::async_write(m_socket, asio::buffer(m_outbox.front()),
                      [self = shared_from_this()](std::error_code, size_t) { self->onWritten(); });
  }

  void onWritten() {
    m_outbox.pop_front();
    if (!m_outbox.empty()) return write();
    if (m_traffic.closed) hangUp();
  }

  void hangUp() {
    std::error_code alreadyClosed;
    m_socket.close(alreadyClosed);
  }

  Gateway& m_gateway;
  tcp::socket m_socket;
  std::array<char, frame::kMaxRequestSize> m_chunk{};
  FrameReader m_reader = FrameReader::forRequests();
  std::deque<Pending> m_inbox;
  std::deque<std::string> m_outbox;
  Traffic m_traffic;
};

Gateway::Gateway(asio::io_context& io, Frames frames, Service service,
                 std::function<void()> onArrival)
    : m_acceptor(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)),
      m_holder(io),
      m_port(m_acceptor.local_endpoint().port()),
      m_frames(frames),
      m_service(std::move(service)),
      m_onArrival(std::move(onArrival)) {
  accept();
}

void Gateway::serve(double now, double delay) {
  for (const auto& [port, connection] : m_connections) connection->serve(now, delay);
}

std::optional<Traffic> Gateway::traffic(uint16_t clientPort) const {
  const auto found = m_connections.find(clientPort);
  return found != m_connections.end() ? std::optional(found->second->traffic()) : std::nullopt;
}

void Gateway::admit(Admission admission) {
  const bool wasClosed = std::exchange(m_admission, admission) == Admission::Closed;
  // Open and HangUp both listen and differ only in accept(), so the sockets are swapped only on
  // entering or leaving Closed.
  if (wasClosed == (admission == Admission::Closed)) return;
  const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), m_port);
  if (wasClosed) {
    m_holder.close();
    listen();
    return;
  }
  m_acceptor.close();
  m_holder.open(tcp::v4());
  m_holder.set_option(tcp::socket::reuse_address(true));
  m_holder.bind(endpoint);
}

void Gateway::listen() {
  m_acceptor.open(tcp::v4());
  m_acceptor.set_option(tcp::acceptor::reuse_address(true));
  m_acceptor.bind(tcp::endpoint(asio::ip::address_v4::loopback(), m_port));
  m_acceptor.listen();
  accept();
}

void Gateway::accept() {
  m_acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
    // Closed: the port opens again with an acceptor of its own.
    if (error == asio::error::operation_aborted) return;
    if (!error) socket.set_option(tcp::no_delay(true), error);
    const uint16_t clientPort = error ? 0 : socket.remote_endpoint(error).port();
    if (!error) {
      const auto connection = std::make_shared<Connection>(*this, std::move(socket));
      // The entry stays after the connection closes, so traffic() can still report on it until
      // another client comes from the same port.
      m_connections[clientPort] = connection;
      m_admission == Admission::HangUp ? connection->close() : connection->read();
    }
    accept();
  });
}

}  // namespace sandbox
