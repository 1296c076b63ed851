#include "hosts/desktop/journey/Lockstep.h"

#include <fmt/core.h>

#include <sstream>
#include <thread>

#include "Classes/net/DownloadMgr.h"
#include "Classes/net/GameServer.h"
#include "Classes/net/LoginServer.h"
#include "hosts/desktop/journey/Script.h"
#include "platform/CUCGameSdk.h"

namespace journey {
namespace {

using namespace std::chrono_literals;

/// In real time; only a hang takes this long.
constexpr auto kPatience = 120s;

void blockUntil(std::string_view whom, const std::invocable auto& isDone) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > deadline) throw Failure(fmt::format("{} hangs", whom));
    std::this_thread::sleep_for(200us);
  }
}

}  // namespace

Lockstep::Lockstep(desktop::SandboxProcess& sandbox)
    : m_sandbox(sandbox),
      m_watches{{{LoginServer::instance(), "login"}, {GameServer::instance(), "game"}}} {}

void Lockstep::catchUp(double now) {
  blockUntil("the SDK", [] { return !ucgamesdk::standin::isBusy(); });
  blockUntil("the update", [this] { return !isWorkerBusy(); });
  for (Watch& watch : m_watches) blockUntil("the sandbox", [&] { return hasCaughtUp(watch, now); });
}

void Lockstep::command(const std::string& line, double now) {
  m_sandbox.ask(fmt::format("clock {}", now));
  m_sandbox.ask(line);
  forgetLinks();
}

void Lockstep::commandAhead(const std::string& line, double now) {
  m_sandbox.sendAhead(fmt::format("clock {}", now));
  m_sandbox.sendAhead(line);
  forgetLinks();
}

void Lockstep::forgetLinks() {
  // The sandbox may have sent something or hung up, so what is known of the links no longer holds.
  for (Watch& watch : m_watches) watch.port = 0;
}

bool Lockstep::hasCaughtUp(Watch& watch, double now) {
  watch.link->readAhead();
  const LinkActivity client = watch.link->activity();
  if (!client.connected) return true;

  // The sandbox is asked again only while its report may be stale or shows something outstanding.
  // Once it has received all 5 of 5 frames and nothing waits, further polls cost no round trip.
  if (watch.port != client.localPort || watch.received != client.framesSent || watch.waiting > 0 ||
      watch.closed) {
    watch.port = client.localPort;
    std::istringstream(m_sandbox.ask(fmt::format("serve {} {} {}", now, watch.name, watch.port))) >>
        watch.received >> watch.waiting >> watch.sent >> watch.closed;
  }
  // Either a reply lies unread, or none is owed: with 3 sent and 2 received, polling goes on until
  // the third can be read.
  const bool hasNextReply = client.hasUnreadFrame || client.framesReceived == watch.sent;
  return watch.received == client.framesSent && hasNextReply && !watch.closed;
}

bool Lockstep::isWorkerBusy() {
  // A running worker does not count as busy while the sandbox reports that it is holding
  // something; waiting for it then would end as a hang.
  return DownloadMgr::instance()->isWorkerRunning() && std::stoi(m_sandbox.ask("holding")) == 0;
}

}  // namespace journey
