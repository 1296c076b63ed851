#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

struct Settings {
  /// Where the players are kept and "data/gameserver.json" is written.
  std::string home;
  /// The folders that hold the tables, the winning one first.
  std::vector<std::string> content;
  /// For a journey: the clock stands at this time (seconds since 1970) and moves only with the
  /// command `clock`, requests wait for `serve`, and the random draws repeat.
  std::optional<double> steppedFrom;
};

/// The whole sandbox, running on a thread of its own from construction to destruction.
class Server {
 public:
  /// Throws when the tables cannot be read or the home folder cannot be written.
  explicit Server(const Settings& settings);
  ~Server();

  /// Carries out a console command (docs/sandbox.md). The answer is one line: "ok" and any results,
  /// or "error" and the reason.
  std::string execute(const std::string& line);

  uint16_t loginPort() const;
  uint16_t gamePort() const;
  uint16_t webPort() const;

 private:
  class Running;

  std::unique_ptr<Running> m_running;
};

}  // namespace sandbox
