#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cscommon/protocol/Replies.h"
#include "cscommon/protocol/Requests.h"
#include "sandbox/world/Arguments.h"
#include "sandbox/world/Context.h"

namespace sandbox {

/// What the files in handlers/ have registered.
struct Handlers {
  using Hook = std::function<void(Context&)>;
  using Command = std::function<void(Context&, Arguments&)>;

  static Handlers& instance();

  /// Each handler answers the kind of request that it takes.
  template <class... Request>
  void answer(void (*... handler)(Context&, const Request&)) {
    (requests.emplace(Request::kKind, parsing(handler)), ...);
  }

  std::map<uint16_t, std::function<void(Context&, std::string_view body)>> requests;
  /// Console commands that act on the chosen player, by name: one word, or "push" and a word.
  std::map<std::string, Command> commands;
  /// Runs once for a new player.
  std::vector<Hook> onNewPlayer;
  /// Runs at a player's first request of each day (UTC), the very first included.
  std::vector<Hook> onNewDay;
  /// Runs before the first sync of each session.
  std::vector<Hook> onLogin;
  /// Runs before each request, and what it changes stays only if the request is not refused.
  std::vector<Hook> beforeRequest;
  /// Runs after each request that was not refused, with the request's kind.
  std::vector<std::function<void(Context&, uint16_t kind)>> afterRequest;

 private:
  template <class Request>
  static auto parsing(void (*handler)(Context&, const Request&)) {
    return [handler](Context& context, std::string_view body) {
      Request request;
      require(request.fromArray(body.data(), body.size()));
      handler(context, request);
    };
  }
};

/// A file in handlers/ ends with one of these, which registers what it handles:
///
///     const Feature kMail([](Handlers& handlers) {
///       handlers.answer(readMail, deleteMail);
///       handlers.commands["push mail"] = pushMail;
///     });
struct Feature {
  explicit Feature(void (*install)(Handlers&)) { install(Handlers::instance()); }
};

}  // namespace sandbox
