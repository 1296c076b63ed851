#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "cscommon/protocol/Frame.h"
#include "sandbox/server/LoginService.h"

namespace sandbox {

/// The game server: it lets players in, hands their requests to the features' handlers, and keeps
/// each client's copy of its player up to date.
class GameService {
 public:
  using Work = std::function<void(Context&)>;
  /// How a login is met: let in; the link closed without a word; no answer ever; or turned away
  /// as busy, without the echo of its number.
  enum class LoginAnswer { Welcome, HangUp, Silence, Busy };

  GameService(World& world, const LoginService& logins) : m_world(world), m_logins(logins) {}

  void serve(const LinkPtr& link, const frame::Request& request);

  /// Does something to the account's player unasked. False when the work refused.
  bool act(const std::string& account, const Work& work);
  void refuseNextRequest(Tip tip) { m_nextRefusal = tip; }
  void answerLogins(LoginAnswer answer) { m_loginAnswer = answer; }
  void dropLinks();
  /// Cuts the link of the next game request once it is handled, before any of its answer goes out.
  void dropAfterNextRequest() { m_dropAfterNext = true; }
  /// Treats the account's client as if its player had logged in elsewhere.
  void displace(const std::string& account);
  /// How many game requests of that kind have arrived, refused ones included.
  int received(uint16_t kind) const {
    const auto count = m_received.find(kind);
    return count == m_received.end() ? 0 : count->second;
  }

 private:
  /// Outlasts its link, so that a client that reconnects is sent only what it has missed.
  struct Session {
    Player* player = nullptr;
    LinkPtr link;
    /// What tells a replayed login from a fresh one.
    std::string loginId;
    uint16_t loginSequence = 0;
    /// The client's copy; nothing before the first sync.
    std::optional<SyncedValues> known;
    /// The numbers of the requests handled since the login, the latest last. A client that lost
    /// its link sends again what it had no answer for, and that must not be handled twice.
    std::deque<uint16_t> handled;
  };

  void logIn(const LinkPtr& link, const frame::Request& request);
  Session& sessionOf(const std::string& account);
  void handle(Session& session, const frame::Request& request);
  static bool hasHandled(const Session& session, uint16_t sequence);
  static void noteHandled(Session& session, uint16_t sequence);
  void sendFirstSync(Session& session);
  std::optional<Refusal> transact(Session& session, const Work& work);
  static void sendChanges(Session& session);

  World& m_world;
  const LoginService& m_logins;
  std::map<std::string, Session> m_sessions;
  std::optional<Tip> m_nextRefusal;
  std::map<uint16_t, int> m_received;
  bool m_dropAfterNext = false;
  LoginAnswer m_loginAnswer = LoginAnswer::Welcome;
};

}  // namespace sandbox
