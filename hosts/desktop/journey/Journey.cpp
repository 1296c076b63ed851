/*
 * Plays a script as a chain of runs, cut at each `restart` step. A run before a restart is played
 * in a forked child, so the next one starts from a process that the game has not touched; the last
 * is played in this process. What must survive, the time, the player and the remembered texts,
 * goes from child to parent through a file in the writable folder. The sandbox is shared by all
 * the runs and stopped at the end.
 */
#include "hosts/desktop/journey/Journey.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <span>

#include "engine/Files.h"
#include "hosts/desktop/journey/Traveller.h"

namespace journey {
namespace {

std::string luggageFile() { return engine::Files::writablePath() + "journey-luggage.txt"; }

void store(const Luggage& luggage) {
  std::ofstream file(luggageFile());
  // Quoting keeps names and texts with spaces or quotation marks in one piece when they are read
  // back.
  file << fmt::format("{} ", luggage.now) << std::quoted(luggage.player) << '\n';
  for (const auto& [name, text] : luggage.memory) {
    file << std::quoted(name) << ' ' << std::quoted(text) << '\n';
  }
}

Luggage reclaim() {
  Luggage luggage;
  std::ifstream file(luggageFile());
  file >> luggage.now >> std::quoted(luggage.player);
  for (std::string name, text; file >> std::quoted(name) >> std::quoted(text);) {
    luggage.memory[name] = text;
  }
  std::filesystem::remove(luggageFile());
  return luggage;
}

std::optional<Luggage> playRun(std::span<const Step> steps, const Setting& setting,
                               const Luggage& luggage) {
  Traveller traveller(setting, luggage);
  for (const Step& step : steps) {
    // The first step that fails ends the run, and the empty result tells `play` not to go on.
    if (!traveller.take(step)) return std::nullopt;
  }
  return traveller.luggage();
}

/// Reads the answers to commands that the run sent ahead, so that the parent does not take them for
/// its own.
bool readAnswersLeft(const Setting& setting) try {
  if (setting.sandbox) setting.sandbox->awaitReady();
  return true;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return false;
}

/// Never unwinds: the sandbox and the home folder belong to the parent.
[[noreturn]] void playAsChild(std::span<const Step> steps, const Setting& setting,
                              const Luggage& luggage) noexcept {
  // The luggage is stored before the child exits, because the parent reads it as soon as the exit
  // status is 0.
  const bool held = [&] {
    const auto after = playRun(steps, setting, luggage);
    if (after) store(*after);
    return after.has_value();
  }() && readAnswersLeft(setting);
  std::exit(held ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::optional<Luggage> playRunApart(std::span<const Step> steps, const Setting& setting,
                                    const Luggage& luggage) {
  // Both processes read the sandbox's answers, so none may be left for the other.
  if (setting.sandbox) setting.sandbox->awaitReady();
  // Output still in the buffers would be copied by the fork and could be printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw Failure("cannot start a process for the run before a restart");
  if (child == 0) playAsChild(steps, setting, luggage);

  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status))
    throw Failure(fmt::format("the game died of signal {}", WTERMSIG(status)));
  // Only a normal exit with code 0 gives status 0; a run that failed leads to no luggage.
  return status == 0 ? std::optional(reclaim()) : std::nullopt;
}

bool isRestart(const Step& step) { return Words(step.line).take() == "restart"; }

}  // namespace

std::optional<instructions::Threads> countedThreads(const std::vector<Step>& steps) {
  std::optional<instructions::Threads> counted;
  for (const Step& step : steps) {
    Words words(step.line);
    if (words.isEmpty() || words.take() != "figure" || words.isEmpty()) continue;
    // Skips the word between `figure` and the measure.
    words.take();
    if (words.isEmpty()) continue;
    const std::string measure = words.take();
    // This decides at once, even after a line that asked for `instructions`, whereas `All` stands
    // only if no later line overrules it.
    if (measure.starts_with("frame-instructions-")) return instructions::Threads::Calling;
    if (measure == "instructions" || measure == "frame-instructions") {
      counted = instructions::Threads::All;
    }
  }
  return counted;
}

bool play(const std::vector<Step>& steps, const Setting& setting, const std::string& player) {
  std::filesystem::remove(setting.shotsFolder + "/failure.png");
  std::optional luggage = Luggage{.now = kStartTime, .player = player};
  // For the steps a, restart, b, the child plays a and this process plays b; the restart step
  // itself is never taken. Empty luggage, after a failed run, ends the loop.
  for (auto first = steps.begin(); luggage;) {
    const auto restart = std::find_if(first, steps.end(), isRestart);
    if (restart == steps.end()) {
      luggage = playRun({first, restart}, setting, *luggage);
      break;
    }
    luggage = playRunApart({first, restart}, setting, *luggage);
    first = restart + 1;
  }
  // Reached after a failed run too, so an error of the sandbox is thrown in place of returning
  // false.
  if (setting.sandbox && !setting.sandbox->stop()) throw Failure("the sandbox ended with an error");
  return luggage.has_value();
}

}  // namespace journey
