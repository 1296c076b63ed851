/*
 * Takes game requests from links, finds the session each belongs to, and runs hooks and handlers
 * on that session's player. Such work goes through transact, which either keeps all changes to the
 * player, saves them and sends the client the differences, or puts the player back. A session
 * starts with a login; differences flow only after the first full sync has set what the client
 * knows. Sessions outlive their links, so a repeated login resumes one, and the remembered request
 * numbers keep a resent request from being handled twice.
 */
#include "sandbox/server/GameService.h"

#include <algorithm>
#include <utility>

#include "cscommon/base/Calendar.h"
#include "cscommon/protocol/SyncStream.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

void run(const std::vector<Handlers::Hook>& hooks, Context& context) {
  for (const auto& hook : hooks) hook(context);
}

void beginDayIfNew(Context& context) {
  // Whole days are compared, not the time elapsed: two moments a second apart on either side of a
  // day's boundary count as different days.
  if (context.player.DayLimitPreResetTime / kSecondsPerDay == now() / kSecondsPerDay) return;
  context.player.DayLimitPreResetTime = now();
  run(Handlers::instance().onNewDay, context);
}

void sendSync(Link& link, std::span<const SyncStream::Item> items) {
  for (const auto& body : SyncStream::packIntoBodies(items)) link.send({SyncStream::kKind, body});
}

void echo(Link& link, uint16_t sequence) {
  SyncedValues values;
  values.RequestSeqNum = sequence;
  // Only this one key is encoded, so the default values in the rest of the object never reach the
  // client.
  sendSync(link, SyncStream::encodeKey(values, SyncKey::RequestSeqNum));
}

void turnAway(Link& link, LoginFailure reason) {
  link.send(Message::of(SCLoginFailedWraper{.Reason = reason}));
  link.close();
}

}  // namespace

void GameService::serve(const LinkPtr& link, const frame::Request& request) {
  // Counted before anything is decided, so logins and repeated requests are included.
  ++m_received[request.kind];
  if (request.kind == CSLoginIdWraper::kKind) return logIn(link, request);

  // A displaced session no longer holds its old link, so requests still coming in on that link
  // find no session and are only echoed.
  const auto entry =
      std::ranges::find(m_sessions, link, [](const auto& each) { return each.second.link; });
  if (entry != m_sessions.end() && !hasHandled(entry->second, request.sequence)) {
    // Its answer is lost with the link; the client learns what was done at its next login.
    if (std::exchange(m_dropAfterNext, false)) link->close();
    handle(entry->second, request);
    noteHandled(entry->second, request.sequence);
  }
  // A repeat is echoed too, since the client sends again what it saw no answer for.
  echo(*link, request.sequence);
}

bool GameService::act(const std::string& account, const Work& work) {
  return !transact(sessionOf(account), work);
}

void GameService::dropLinks() {
  for (auto& [account, session] : m_sessions) {
    if (session.link) session.link->close();
  }
}

void GameService::displace(const std::string& account) {
  // The link is taken out of the session before it is turned away, so the session is already free
  // for the next one.
  if (const LinkPtr link = std::exchange(sessionOf(account).link, nullptr)) {
    turnAway(*link, kLoggedInElsewhere);
  }
}

void GameService::logIn(const LinkPtr& link, const frame::Request& request) {
  switch (m_loginAnswer) {
    case LoginAnswer::Welcome: break;
    case LoginAnswer::HangUp: return link->close();
    case LoginAnswer::Silence: return;
    case LoginAnswer::Busy: return turnAway(*link, kBusy);
  }
  CSLoginIdWraper login;
  login.fromArray(request.body.data(), request.body.size());
  const auto account = m_logins.accountOf(login.LoginId);
  if (!account) {
    echo(*link, request.sequence);
    return turnAway(*link, kWrongPassword);
  }

  Session& session = sessionOf(*account);
  // The same login id with the same number means the client is resending a login after losing its
  // link; a new number means a fresh start.
  const bool isReplay =
      session.loginId == login.LoginId && session.loginSequence == request.sequence;
  // A pending refusal is spent on a fresh login as well, whatever its tip, and shows as busy.
  if (!isReplay && std::exchange(m_nextRefusal, std::nullopt)) {
    echo(*link, request.sequence);
    return turnAway(*link, kBusy);
  }

  if (session.link != link) displace(*account);
  session.link = link;
  if (isReplay) {
    // What the lost link missed, then which requests were handled, before the confirmation: so
    // the client knows what to send again by the time it may.
    sendChanges(session);
    // The last handled number tells the client how far the server got: if 7, 8 and 9 were handled
    // and the link broke before the answers, it hears 9.
    echo(*link, session.handled.empty() ? request.sequence : session.handled.back());
    link->send(Message::of(SCLoginSuccessWraper{.gameserverid = login.DistID}));
    return;
  }

  link->send(Message::of(SCLoginSuccessWraper{.gameserverid = login.DistID}));
  session.loginId = login.LoginId;
  session.loginSequence = request.sequence;
  // With no known copy, sendChanges stays silent until the client has asked for its full data.
  session.known.reset();
  // Starts with the login's own number, so a replay that comes before any other request still has
  // a number to echo.
  session.handled = {request.sequence};
  session.player->DistID = login.DistID;
  echo(*link, request.sequence);
}

GameService::Session& GameService::sessionOf(const std::string& account) {
  Session& session = m_sessions[account];
  if (!session.player) session.player = m_world.findByAccount(account);
  if (!session.player) {
    session.player = &m_world.addPlayer(account);
    // The player is set up in one transaction; the session has no link yet, so nothing is sent.
    transact(session, [](Context& context) {
      run(Handlers::instance().onNewPlayer, context);
      beginDayIfNew(context);
    });
  }
  return session;
}

void GameService::handle(Session& session, const frame::Request& request) {
  // The full sync runs the login hooks instead of those around a request.
  if (request.kind == CSRequestPlayerDataWraper::kKind) return sendFirstSync(session);

  // A transaction of its own, so that a refusal of the request below does not also take back the
  // new day.
  transact(session, beginDayIfNew);
  const auto refusal = transact(session, [&](Context& context) {
    // Thrown inside the transaction, so it takes the same way out as a handler's refusal; the
    // exchange makes it strike once.
    if (const auto tip = std::exchange(m_nextRefusal, std::nullopt)) throw Refusal{*tip};
    const Handlers& handlers = Handlers::instance();
    run(handlers.beforeRequest, context);
    const auto handler = handlers.requests.find(request.kind);
    // A kind without a handler is no error: the hooks before and after still run.
    if (handler != handlers.requests.end()) handler->second(context, request.body);
    for (const auto& hook : handlers.afterRequest) hook(context, request.kind);
  });
  // A refusal with Tip::None undoes the work without telling the client.
  if (refusal && refusal->tip != Tip::None) {
    session.link->send(Message::of(SCTipWraper{.Tip = static_cast<int>(refusal->tip)}));
  }
}

bool GameService::hasHandled(const Session& session, uint16_t sequence) {
  return std::ranges::find(session.handled, sequence) != session.handled.end();
}

void GameService::noteHandled(Session& session, uint16_t sequence) {
  // Far more than a client has in flight, and far fewer than the numbers before they wrap.
  constexpr size_t kRemembered = 1024;
  session.handled.push_back(sequence);
  if (session.handled.size() > kRemembered) session.handled.pop_front();
}

void GameService::sendFirstSync(Session& session) {
  // Without a known copy the transaction below sends no differences, which the full sync would
  // only repeat.
  session.known.reset();
  std::vector<Message> greetings;
  transact(session, [&](Context& context) {
    beginDayIfNew(context);
    run(Handlers::instance().onLogin, context);
    context.player.SysTime = now();
    context.player.SyncDataFlushOver = 1;
    // Taken out of the context, because transact would send them before the full sync.
    greetings = std::exchange(context.replies, {});
  });
  sendSync(*session.link, SyncStream::encodeAll(*session.player));
  session.known = *session.player;
  for (const Message& message : greetings) session.link->send(message);
}

std::optional<Refusal> GameService::transact(Session& session, const Work& work) {
  Player& player = *session.player;
  // A full copy serves both to undo a refusal and to notice whether there is anything to save.
  const auto before = std::make_unique<Player>(player);
  Context context{m_world, player, {}};
  try {
    work(context);
  } catch (const Refusal& refusal) {
    // Assigned in place, so pointers to the player stay valid; the replies collected so far are
    // dropped with the context.
    player = *before;
    return refusal;
  }
  // Done before the comparison, so whatever it alters is saved and sent as well.
  player.deriveCopies();
  if (player != *before) m_world.save(player);

  // Changes first, so that a screen which acts on a reply finds them in place.
  sendChanges(session);
  if (session.link) {
    for (const Message& message : context.replies) session.link->send(message);
  }
  return std::nullopt;
}

void GameService::sendChanges(Session& session) {
  // Returning early leaves the known copy as it was, so changes made while the link is down add up
  // and go out together when the login is replayed.
  if (!session.known || !session.link || !session.link->isOpen()) return;
  sendSync(*session.link, SyncStream::encodeChanges(*session.known, *session.player));
  session.known = *session.player;
}

}  // namespace sandbox
