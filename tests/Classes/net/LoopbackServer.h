#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cscommon/base/NonCopyable.h"

/// Runs `step` until `done`. False when that took so long that it will not happen.
bool runUntil(const std::function<void()>& step, const std::function<bool()>& done);

/// The far end of a link, on a real loopback socket and the test's own thread.
class LoopbackServer : public qo::NonCopyable {
 public:
  static constexpr const char* kHost = "127.0.0.1";

  struct Request {
    uint16_t kind;
    uint16_t sequence;
    std::string body;

    bool operator==(const Request&) const = default;
  };

  /// Takes a port, on which it refuses connections until `listen`.
  LoopbackServer();
  ~LoopbackServer() override;

  uint16_t port() const { return m_port; }
  void listen();
  /// Accepts a waiting client in place of the last one, and reads what has arrived.
  void poll();
  bool hasClient() const { return m_client >= 0; }
  void hangUp();

  /// Everything received, over all connections.
  const std::string& bytes() const { return m_bytes; }
  std::vector<Request> requests() const;

  void send(std::string_view bytes);
  void sendPlain(uint16_t kind, std::string_view body);
  template <typename Reply>
  void reply(const Reply& message) {
    sendPlain(Reply::kKind, message.toString());
  }

 private:
  int m_listener;
  int m_client = -1;
  uint16_t m_port = 0;
  std::string m_bytes;
};

inline std::ostream& operator<<(std::ostream& out, const LoopbackServer::Request& request) {
  return out << "kind " << request.kind << " #" << request.sequence << ", " << request.body.size()
             << " bytes";
}
