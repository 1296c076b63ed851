// start-up: the processor time that starting the game takes, from its start to its first frame of
// the login screen and its end, over that of a bare SDL and OpenGL ES program (bare-frame) to its
// first frame of one picture and its end. The two start in turn, many times, and the median counts.
// Processor time, of all their threads and of the programs they start, holds on a loaded machine,
// where the wall time to the first frame can grow by half.
//
// The game's start includes that of the sandbox, which it talks to in a journey. Against a bare
// program that only clears the window it would read higher: the software driver compiles the
// shader to machine code at the first draw and its threads fill their first tiles, which a program
// that shows any picture pays for too.

#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Figure.h"

extern char** environ;

namespace {

constexpr int kRounds = 15;
constexpr double kLimit = 2;

/// Seconds of processor time that the program and the programs it started took, from its start to
/// its end, once it has printed a line that holds `mark`.
double processorSeconds(std::vector<std::string> command, std::string_view mark) {
  int pipe[2];
  if (::pipe(pipe) != 0) std::exit(EXIT_FAILURE);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) {
    std::exit(EXIT_FAILURE);
  }
  close(pipe[1]);
  std::FILE* output = fdopen(pipe[0], "r");
  bool marked = false;
  std::array<char, 4096> line{};
  while (std::fgets(line.data(), line.size(), output)) {
    marked = marked || std::string_view(line.data()).find(mark) != std::string_view::npos;
  }
  std::fclose(output);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  posix_spawn_file_actions_destroy(&actions);
  if (!marked) {
    fmt::print(stderr, "{} showed no first frame\n", command[0]);
    std::exit(EXIT_FAILURE);
  }
  const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main() {
  std::array<double, kRounds> ratios{};
  for (double& ratio : ratios) {
    const double bare = processorSeconds({"bin/bare-frame"}, "first frame");
    const double game = processorSeconds(
        {"bin/sixfold", "--journey", SIXFOLD_BENCH_FOLDER "/start-up/first-frame.journey"},
        "first-frame");
    ratio = game / bare;
  }
  std::ranges::sort(ratios);
  bench::printFigure("start-up", ratios[kRounds / 2], kLimit);
}
