#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "cscommon/protocol/Frame.h"
#include "sandbox/server/Link.h"

namespace sandbox {

/// What has happened on one connection so far.
struct Traffic {
  size_t received = 0;
  size_t waiting = 0;  ///< Received but not yet served.
  size_t sent = 0;
  bool closed = false;
};

/// A free loopback port that takes connections and keeps their requests until they are due.
class Gateway {
 public:
  using Service = std::function<void(const LinkPtr&, const frame::Request&)>;
  enum class Frames { Plain, Compressed };
  /// What becomes of a connection: served; refused, as by a port where nothing listens; or
  /// accepted and closed at once.
  enum class Admission { Open, Closed, HangUp };

  /// `onArrival` is called whenever requests have come in.
  Gateway(asio::io_context& io, Frames frames, Service service, std::function<void()> onArrival);

  uint16_t port() const { return m_port; }
  /// Keeps the port while it is closed, so that it opens again where the clients look for it.
  void admit(Admission admission);
  /// Serves the requests that earlier calls have seen waiting for `delay` seconds.
  void serve(double now, double delay);
  /// By the port at the client's end.
  std::optional<Traffic> traffic(uint16_t clientPort) const;

 private:
  class Connection;

  void accept();
  void listen();

  asio::ip::tcp::acceptor m_acceptor;
  /// Bound without listening while the port is closed, so that connects are refused.
  asio::ip::tcp::socket m_holder;
  uint16_t m_port;
  Admission m_admission = Admission::Open;
  Frames m_frames;
  Service m_service;
  std::function<void()> m_onArrival;
  std::map<uint16_t, std::shared_ptr<Connection>> m_connections;
};

}  // namespace sandbox
