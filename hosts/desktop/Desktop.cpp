/*
 * Starts the game on a desktop: it reads the options, prepares the folders, starts a sandbox
 * server unless remote ones are wanted, and then plays a journey or opens a window. Standard
 * exceptions thrown on the way end up in run, which prints them and returns a failing exit code.
 * In play the home is declared before the sandbox, so the sandbox object is destroyed before a
 * temporary home is removed.
 */
#include "hosts/desktop/Desktop.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "Classes/framework/Log.h"
#include "engine/Files.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/SandboxProcess.h"
#include "hosts/desktop/Window.h"
#include "hosts/desktop/journey/Journey.h"
#include "platform/CUCGameSdk.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// The writable folder; when none is named, a fresh one that is removed at the end.
class Home {
 public:
  explicit Home(const std::string& named) : m_path(named), m_isTemporary(named.empty()) {
    std::error_code error;
    if (m_isTemporary) {
      m_path = fs::temp_directory_path() / "sixfold-XXXXXX";
      // mkdtemp writes the new folder's name over the X's in m_path. When it fails the flag drops
      // to false, so the destructor removes nothing that this object did not make.
      m_isTemporary = mkdtemp(m_path.data()) != nullptr;
    } else {
      fs::create_directories(m_path = fs::absolute(m_path), error);
    }
    if (error || access(m_path.c_str(), W_OK | X_OK) != 0) {
      throw std::runtime_error("cannot write to the home folder " + m_path);
    }
  }
  // A copy's destructor would remove the folder while the original still uses it.
  Home(const Home&) = delete;
  ~Home() {
    std::error_code ignored;
    if (m_isTemporary) fs::remove_all(m_path, ignored);
  }

  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
  bool m_isTemporary;
};

bool play(const Options& options, const ApplicationFactory& makeApplication, char** argv) {
  const bool isJourney = !options.journey.empty();
  const auto steps = isJourney ? journey::readScript(options.journey, options.sharedJourneys)
                               : std::vector<journey::Step>();
  // A journey's instructions are counted the same way however it is started.
  const auto countedThreads = journey::countedThreads(steps);
  // Comes before the home and the sandbox are made, so that neither exists yet if the program is
  // started anew from argv.
  if (countedThreads) journey::instructions::runUnderCallgrind(argv, *countedThreads);
  const Home home(options.home);
  std::vector<std::string> roots = options.content;

  std::optional<SandboxProcess> sandbox;
  if (!options.remote) {
    const std::string sandboxHome = home.path() + "/sandbox";
    // Only a journey passes a start time, which becomes the sandbox's --stepped-from option.
    sandbox.emplace(options.sandboxProgram, sandboxHome, roots,
                    isJourney ? std::optional(journey::kStartTime) : std::nullopt);
    // Added only after the sandbox got its own list of folders, and in front, so that the files it
    // writes win over the others.
    roots.insert(roots.begin(), sandboxHome);
    // A proxy could not reach this machine's loopback ports.
    setenv("no_proxy", "127.0.0.1", 1);
  }
  engine::Files::setContentRoots(roots);
  engine::Files::setWritablePath(home.path());
  Log::setVerbose(options.verbose);

  if (isJourney) {
    const journey::Setting setting{makeApplication, sandbox ? &*sandbox : nullptr, options.shots,
                                   countedThreads.value_or(journey::instructions::Threads::All)};
    return journey::play(steps, setting, options.player);
  }
  ucgamesdk::standin::setPlayer(options.player);
  // The sandbox has been starting up in the meantime; this callback is where the window waits for
  // it. With --remote there is nothing to wait for.
  playInWindow(makeApplication(), [&sandbox] {
    if (sandbox) sandbox->awaitReady();
  });
  return true;
}

}  // namespace

int run(int argc, char** argv, const ApplicationFactory& makeApplication) try {
  Options options;
  if (const auto exitCode = options.parse(argc, argv)) return *exitCode;
  return play(options, makeApplication, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "sixfold: {}\n", error.what());
  return EXIT_FAILURE;
}

}  // namespace desktop
