#pragma once

#include <array>
#include <string>

#include "Classes/net/ServerLink.h"
#include "hosts/desktop/SandboxProcess.h"

namespace journey {

/// Keeps game time from running ahead of the other threads and of the sandbox, so that every answer
/// arrives in the same frame however busy the machine is.
class Lockstep {
 public:
  explicit Lockstep(desktop::SandboxProcess& sandbox);

  /// Blocks until the SDK and the update worker are done, the sandbox has served what is due at
  /// `now`, and the client has its next reply in hand.
  void catchUp(double now);
  /// Gives the sandbox a command at that time.
  void command(const std::string& line, double now);
  /// The same, without waiting for the sandbox to be ready: the next command checks the result.
  void commandAhead(const std::string& line, double now);

 private:
  /// One of the client's links, and what the sandbox last reported of its end.
  struct Watch {
    ServerLink* link;
    const char* name;
    uint16_t port = 0;
    size_t received = 0;
    size_t waiting = 0;
    size_t sent = 0;
    bool closed = false;
  };

  void forgetLinks();
  bool hasCaughtUp(Watch& watch, double now);
  bool isWorkerBusy();

  desktop::SandboxProcess& m_sandbox;
  std::array<Watch, 2> m_watches;
};

}  // namespace journey
