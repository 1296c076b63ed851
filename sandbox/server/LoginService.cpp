/*
 * Answers login and registration requests with one message each, and closes the link on a frame
 * that holds none of the known kinds. A channel's name is taken as the account itself, while a
 * registered name leads through the store to its account. Success ends in newLoginId(), which maps
 * a fresh random id to the account. That map is only in memory and lasts as long as the service,
 * while names and password hashes go to the store.
 */
#include "sandbox/server/LoginService.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <stdexcept>

#include "cscommon/protocol/Replies.h"
#include "cscommon/protocol/Requests.h"

namespace sandbox {
namespace {

constexpr size_t kMaxNameSize = 64;

// The keys in the store, and the accounts that no channel names.
std::string passwordKey(const std::string& name) { return "password-" + name; }
std::string accountKey(const std::string& name) { return "account-" + name; }
std::string namedAccount(const std::string& name) { return "name:" + name; }
std::string anonymousAccount(const std::string& id) { return "anonymous:" + id; }

bool isUsable(const std::string& name) { return !name.empty() && name.size() <= kMaxNameSize; }

Message failure(LoginFailure reason) { return Message::of(SCLoginFailedWraper{.Reason = reason}); }

std::string randomId() {
  std::array<unsigned char, 12> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  // Twelve bytes at two hex digits each always give 24 characters, as 02x keeps the leading zeros.
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string hashOf(const std::string& password) {
  std::string hash(crypto_pwhash_STRBYTES, '\0');
  if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::bad_alloc();
  }
  // The encoded hash carries its own salt and cost settings, so logIn() needs nothing else to
  // check a password. Going through c_str() cuts the string at the first zero byte, which drops
  // the padding.
  return hash.c_str();
}

/// The request, if the frame holds one of that kind.
template <class Request>
std::optional<Request> as(const frame::Request& frame) {
  Request request;
  if (frame.kind != Request::kKind || !request.fromArray(frame.body.data(), frame.body.size())) {
    return std::nullopt;
  }
  return request;
}

}  // namespace

LoginService::LoginService(World& world) : m_world(world) {
  // A result of 1 means that the library was already started, so a second service in the process
  // is no error.
  if (sodium_init() < 0) throw std::runtime_error("libsodium did not start");
}

void LoginService::serve(const LinkPtr& link, const frame::Request& request) {
  if (const auto message = answer(request)) {
    link->send(*message);
  } else {
    link->close();
  }
}

std::optional<std::string> LoginService::accountOf(const std::string& loginId) const {
  const auto found = m_accountsByLoginId.find(loginId);
  return found != m_accountsByLoginId.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<Message> LoginService::answer(const frame::Request& request) {
  // For example, "name:anna" is refused here, since namedAccount() makes just that for the
  // registered name "anna".
  const auto byChannel = [this](const std::string& name) {
    // A colon would reach the accounts that have a secret.
    const bool isPlain = isUsable(name) && name.find(':') == std::string::npos;
    return isPlain ? accept(name) : failure(kWrongPassword);
  };
  if (const auto login = as<CSUCLoginWraper>(request)) return byChannel(login->sid);
  if (const auto login = as<CSWPLoveAppLoginWraper>(request)) return byChannel(login->userid);
  if (const auto login = as<CSLoginNamePwWraper>(request)) return logIn(login->Name, login->Pw);
  if (const auto login = as<CSLoginAnonymousWraper>(request)) return logInAnonymously(login->Id);
  if (as<CSRegisterAnonymousWraper>(request)) return registerAnonymously();
  if (const auto form = as<CSRegisterWraper>(request)) {
    return registerName(form->Name, form->Pw, namedAccount(form->Name));
  }
  if (const auto form = as<CSBindNameWraper>(request)) {
    return bindName(form->Name, form->Pw, form->UserId);
  }
  return std::nullopt;
}

Message LoginService::logIn(const std::string& name, const std::string& password) {
  const auto hash = m_world.store().read(passwordKey(name));
  const auto account = m_world.store().read(accountKey(name));
  // An unknown name and a wrong password get the same answer.
  const bool matches =
      hash && account &&
      crypto_pwhash_str_verify(hash->c_str(), password.data(), password.size()) == 0;
  return matches ? accept(*account) : failure(kWrongPassword);
}

Message LoginService::registerName(const std::string& name, const std::string& password,
                                   const std::string& account) {
  if (!isUsable(name)) return failure(kWrongPassword);
  if (m_world.store().read(accountKey(name))) return failure(kNameRegistered);
  // The account entry is written last because it marks the name as taken. If a step before it
  // fails, the name stays free, and logIn() refuses it because it wants both entries.
  m_world.store().write(passwordKey(name), hashOf(password));
  m_world.store().write(accountKey(name), account);
  return accept(account);
}

Message LoginService::bindName(const std::string& name, const std::string& password, int playerId) {
  // The request carries no proof of who sends it, so only a player who logged in can be bound.
  const Player* player = m_world.findById(playerId);
  // Any login id given out since the service was made counts. The name is then registered for the
  // account the player already has, so logging in with it leads to the same player.
  const bool hasLoggedIn = player && std::ranges::any_of(m_accountsByLoginId, [&](auto& login) {
                             return login.second == player->AccountName;
                           });
  return hasLoggedIn ? registerName(name, password, player->AccountName) : failure(kWrongPassword);
}

// No player is made here, and logInAnonymously() takes the id only once the world knows a player
// for its account.
Message LoginService::registerAnonymously() {
  const std::string id = randomId();
  return Message::of(
      SCAnonymousLoginIDWraper{.Id = id, .LoginId = newLoginId(anonymousAccount(id))});
}

Message LoginService::logInAnonymously(const std::string& id) {
  const std::string account = anonymousAccount(id);
  return m_world.findByAccount(account) ? accept(account) : failure(kWrongPassword);
}

// Each call gives out a new login id and leaves the earlier ones valid. The nickname is empty
// while the account has no player.
Message LoginService::accept(const std::string& account) {
  const Player* player = m_world.findByAccount(account);
  return Message::of(SCLoginIDWraper{.LoginID = newLoginId(account),
                                     .sid = account,
                                     .nickname = player ? player->BaseNickName : ""});
}

std::string LoginService::newLoginId(const std::string& account) {
  const std::string loginId = randomId();
  m_accountsByLoginId[loginId] = account;
  return loginId;
}

}  // namespace sandbox
