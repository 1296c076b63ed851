#pragma once

#include <map>
#include <optional>
#include <string>

#include "cscommon/protocol/Frame.h"
#include "sandbox/server/Link.h"

namespace sandbox {

/// The login server: it checks an account and gives out the login id that the game server accepts.
/// A channel's session id is believed, and is the account's name.
class LoginService {
 public:
  explicit LoginService(World& world);

  void serve(const LinkPtr& link, const frame::Request& request);
  /// The account that a login id was given out for.
  std::optional<std::string> accountOf(const std::string& loginId) const;

 private:
  std::optional<Message> answer(const frame::Request& request);
  Message logIn(const std::string& name, const std::string& password);
  Message registerName(const std::string& name, const std::string& password,
                       const std::string& account);
  Message bindName(const std::string& name, const std::string& password, int playerId);
  Message registerAnonymously();
  Message logInAnonymously(const std::string& id);
  Message accept(const std::string& account);
  std::string newLoginId(const std::string& account);

  World& m_world;
  std::map<std::string, std::string> m_accountsByLoginId;
};

}  // namespace sandbox
