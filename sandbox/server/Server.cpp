/*
 * Runs the whole sandbox: it loads the tables, opens the login and game gateways and the web
 * pages, and carries out console commands. One thread runs m_io, and the gateways, the timer and
 * the commands posted by execute() all work on it, so they never touch the world at the same time.
 * While the clock runs by itself, requests are looked at on arrival and at each timer tick; once
 * it is stepped, they wait for the `serve` command.
 */
#include "sandbox/server/Server.h"

#include <fmt/core.h>

#include <algorithm>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_future.hpp>
#include <thread>
#include <utility>

#include "cscommon/base/Host.h"
#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/tables/CF_TableData.h"
#include "sandbox/server/GameService.h"
#include "sandbox/server/Gateway.h"
#include "sandbox/server/WebService.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;

/// How often late answers are looked for while the clock runs by itself.
constexpr auto kDelayResolution = 50ms;

/// The time for all of the sandbox, for as long as this lives.
class Clock {
 public:
  // The installed function holds this, so a Clock must stay where it was made until the destructor
  // puts the former function back. Seeding from the clock makes the random draws repeat when it
  // starts stepped at the same time.
  explicit Clock(std::optional<double> stepped) : m_stepped(stepped) {
    m_former = std::exchange(cscommon::host().now, [this] { return static_cast<int64_t>(now()); });
    srand48(cscommon::host().now());
  }
  ~Clock() { cscommon::host().now = m_former; }

  bool isStepped() const { return m_stepped.has_value(); }
  // Also stops a clock that ran by itself; nothing sets it going again.
  void stepTo(double seconds) { m_stepped = seconds; }
  double now() const {
    const std::chrono::duration<double> system =
        std::chrono::system_clock::now().time_since_epoch();
    return m_stepped.value_or(system.count());
  }

 private:
  std::optional<double> m_stepped;
  std::function<int64_t()> m_former;
};

/// The towers' index reads the map files, which lie beside the tables, as it is made; a later
/// server of the same process has them read again.
bool readMaps() {
  static bool s_isMade = false;
  CellMapTableUtil& maps = *CellMapTableUtil::instance();
  return std::exchange(s_isMade, true) ? maps.initialize() : maps.isComplete();
}

void loadTables(const std::vector<std::string>& folders) {
  auto& readFile = cscommon::host().readFile;
  // A copy, since readFile refers to the host's own function, which is replaced next. Without the
  // copy the replacement would call itself.
  const auto readDisk = readFile;
  readFile = [&](const std::string& name) -> std::optional<std::string> {
    for (const std::string& folder : folders) {
      if (auto bytes = readDisk(folder + '/' + name)) return bytes;
    }
    return std::nullopt;
  };
  const bool loaded = CF_TableData::instance()->loadTable_INIT("table") &&
                      CF_TableData::instance()->loadTables("table") && readMaps();
  // The replacement refers to locals of this function, so it has to be gone before the return or
  // the throw.
  readFile = readDisk;
  if (!loaded) throw std::runtime_error("the tables cannot be loaded");
}

WebService::Delivery deliveryNamed(const std::string& word) {
  if (word == "broken") return WebService::Delivery::Broken;
  if (word == "held") return WebService::Delivery::Held;
  throw std::invalid_argument("a file is \"broken\" or \"held\", not " + word);
}

}  // namespace

class Server::Running {
 public:
  explicit Running(const Settings& settings)
      : m_clock(settings.steppedFrom), m_store(settings.home + "/store") {
    replaceFile(settings.home + "/data/gameserver.json", m_web.endpoints());
    keepServing();
    // Started last, when every member is built. keepServing() has already queued a wait, so run()
    // has work and does not return at once.
    m_thread = std::thread([this] { m_io.run(); });
  }

  ~Running() {
    // The thread ends before any member is destroyed, so no handler meets a half-destroyed
    // sandbox.
    m_io.stop();
    m_thread.join();
  }

  // Blocks until the thread of m_io has run the command, which keeps the captured references
  // valid. A call from that thread itself would wait for ever.
  std::string execute(const std::string& line) {
    return asio::post(m_io, asio::use_future([&] { return answer(Arguments(line)); })).get();
  }

  // The ports stay the same after construction, so other threads may read them without going
  // through m_io.
  uint16_t loginPort() const { return m_loginGateway.port(); }
  uint16_t gamePort() const { return m_gameGateway.port(); }
  uint16_t webPort() const { return m_web.port(); }

 private:
  using Command = std::function<void(Arguments&)>;

  void serve() {
    m_loginGateway.serve(m_clock.now(), 0);
    m_gameGateway.serve(m_clock.now(), m_delay);
  }

  void serveUnlessStepped() {
    if (!m_clock.isStepped()) serve();
  }

  // Each tick queues the next. Take a delay of 0.12 s and a request that arrives just at a tick:
  // it is given its due time on arrival, the ticks after 50 and 100 ms find it too early, and the
  // one after 150 ms serves it.
  void keepServing() {
    serveUnlessStepped();
    m_timer.expires_after(kDelayResolution);
    m_timer.async_wait([this](std::error_code) { keepServing(); });
  }

  std::string answer(Arguments arguments) try {
    std::string name = arguments.word();
    if (name == "push") name += ' ' + arguments.word();

    std::string results;
    if (name == "serve") {
      results = serveAndReport(arguments);
    } else if (name == "holding") {
      results = fmt::format(" {:d}", m_web.isHolding());
    } else {
      commandNamed(name)(arguments);
    }
    // Leftover words are noticed only after the command has run, so its effect stays even though
    // the answer is an error.
    return arguments.isEmpty() ? "ok" + results : "error too many words for " + name;
  } catch (const std::exception& error) {
    return fmt::format("error {}", error.what());
  }

  // Takes the new time, the gateway and the client's port, in that order. The result " 3 1 2 0"
  // means three requests received, one of them waiting, two replies sent and the link open. A port
  // without a connection gives four zeros.
  std::string serveAndReport(Arguments& arguments) {
    m_clock.stepTo(arguments.number());
    serve();
    const Gateway& gateway = arguments.word() == "login" ? m_loginGateway : m_gameGateway;
    const Traffic traffic = gateway.traffic(arguments.integer()).value_or(Traffic{});
    return fmt::format(" {} {} {} {:d}", traffic.received, traffic.waiting, traffic.sent,
                       traffic.closed);
  }

  Command commandNamed(const std::string& name) {
    // The commands in m_commands win over a feature's command of the same name. A feature's
    // command runs through m_game.act() for the account that `player` chose last.
    if (m_commands.contains(name)) return m_commands.at(name);

    const auto& ofFeatures = Handlers::instance().commands;
    if (!ofFeatures.contains(name)) throw std::invalid_argument("no command is called " + name);
    return [this, command = ofFeatures.at(name)](Arguments& arguments) {
      if (!m_game.act(m_account, [&](Context& context) { command(context, arguments); })) {
        throw std::runtime_error("the player's state does not allow that");
      }
    };
  }

  void offerFile(Arguments& arguments) {
    // Read into locals because the order in which call arguments are evaluated is not fixed, and
    // each read takes the next word.
    const std::string name = arguments.word();
    const int size = arguments.integer();
    m_web.offerResource(
        name, size,
        arguments.isEmpty() ? WebService::Delivery::Whole : deliveryNamed(arguments.word()));
  }

  // The expected count is the second word. A mismatch is thrown, and answer() turns it into an
  // error that tells the real count.
  void checkFetches(Arguments& arguments) const {
    const int fetches = m_web.fetches(arguments.word());
    if (fetches != arguments.integer()) {
      throw std::runtime_error(fmt::format("it was fetched {} times", fetches));
    }
  }

  void checkReceived(Arguments& arguments) const {
    const int received = m_game.received(static_cast<uint16_t>(arguments.integer()));
    if (received != arguments.integer()) {
      throw std::runtime_error(fmt::format("it arrived {} times", received));
    }
  }

  void drop(Arguments& arguments) {
    if (arguments.isEmpty()) return m_game.dropLinks();
    if (arguments.word() != "handled") throw std::runtime_error("drop or drop handled");
    m_game.dropAfterNextRequest();
  }

  /// `game-server open|closed|hangs-up|hangs-up-at-login|silent|busy`.
  void setGameServer(Arguments& arguments) {
    using Answer = GameService::LoginAnswer;
    using Admission = Gateway::Admission;
    // Each word sets both halves and so undoes the one before it: `open` after `busy` brings
    // Welcome back. An unknown word throws before either half is changed.
    static const std::map<std::string, std::pair<Admission, Answer>> kBehaviours = {
        {"open", {Admission::Open, Answer::Welcome}},
        {"closed", {Admission::Closed, Answer::Welcome}},
        {"hangs-up", {Admission::HangUp, Answer::Welcome}},
        {"hangs-up-at-login", {Admission::Open, Answer::HangUp}},
        {"silent", {Admission::Open, Answer::Silence}},
        {"busy", {Admission::Open, Answer::Busy}},
    };
    const std::string word = arguments.word();
    const auto behaviour = kBehaviours.find(word);
    if (behaviour == kBehaviours.end()) throw std::invalid_argument("no game server is " + word);
    m_gameGateway.admit(behaviour->second.first);
    m_game.answerLogins(behaviour->second.second);
  }

  void refuseNext(Arguments& arguments) {
    m_game.refuseNextRequest(Tip{arguments.integerOr(static_cast<int>(Tip::LacksCoins))});
  }

  // Members are built from the top, and the order matters: the clock is in place before the world,
  // m_web needs the ports of both gateways, and m_io outlives the timer and the sockets that use
  // it.
  asio::io_context m_io;
  asio::steady_timer m_timer{m_io};
  Clock m_clock;
  Store m_store;
  World m_world{m_store};
  LoginService m_logins{m_world};
  GameService m_game{m_world, m_logins};
  Gateway m_loginGateway{m_io, Gateway::Frames::Plain,
                         std::bind_front(&LoginService::serve, &m_logins),
                         [this] { serveUnlessStepped(); }};
  Gateway m_gameGateway{m_io, Gateway::Frames::Compressed,
                        std::bind_front(&GameService::serve, &m_game),
                        [this] { serveUnlessStepped(); }};
  WebService m_web{loginPort(), gamePort()};

  std::string m_account = "newcomer";
  double m_delay = 0;
  const std::map<std::string, Command> m_commands = {
      {"player", [this](Arguments& words) { m_account = words.word(); }},
      {"clock", [this](Arguments& words) { m_clock.stepTo(words.number()); }},
      {"drop", [this](Arguments& words) { drop(words); }},
      {"delay", [this](Arguments& words) { m_delay = words.number(); }},
      {"refuse", [this](Arguments& words) { refuseNext(words); }},
      {"game-server", [this](Arguments& words) { setGameServer(words); }},
      {"push duplicate-login", [this](Arguments&) { m_game.displace(m_account); }},
      {"servers", [this](Arguments& words) { m_web.listServers(words.integer()); }},
      {"news", [this](Arguments& words) { m_web.setNews(words.word()); }},
      {"version", [this](Arguments& words) { m_web.setVersion(words.word()); }},
      {"package", [this](Arguments& words) { m_web.offerPackage(words.word()); }},
      {"file", [this](Arguments& words) { offerFile(words); }},
      {"fetched", [this](Arguments& words) { checkFetches(words); }},
      {"received", [this](Arguments& words) { checkReceived(words); }},
  };
  std::thread m_thread;
};

Server::Server(const Settings& settings) {
  // Done before Running exists, so its thread never meets half-read tables or the swapped
  // readFile.
  loadTables(settings.content);
  m_running = std::make_unique<Running>(settings);
}

// Defaulted here because unique_ptr needs the full definition of Running to delete it.
Server::~Server() = default;

std::string Server::execute(const std::string& line) { return m_running->execute(line); }

uint16_t Server::loginPort() const { return m_running->loginPort(); }

uint16_t Server::gamePort() const { return m_running->gamePort(); }

uint16_t Server::webPort() const { return m_running->webPort(); }

}  // namespace sandbox
