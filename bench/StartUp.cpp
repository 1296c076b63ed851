// start-up: the wall time from starting the game to its first frame of the login screen, over
// that of a bare SDL and OpenGL ES program (bare-frame) to its first frame of one picture. The two
// start in turn, many times, so that a change in the machine's load meets both; the median counts.
//
// The game's start includes that of the sandbox, which it talks to in a journey. The game opens
// its window on a thread of its own while it builds the login screen, and the splash asks the web
// server for nothing before its first frame. It reads about 1.1-1.2 (1.15 at the median of several
// runs). Against a bare program that only clears the window it would read about 1.45: the software
// driver compiles the shader to machine code at the first draw and its threads fill their first
// tiles, which a program that shows any picture waits for. Opening the window first and building
// the screen after it (taking the surface as soon as its opening starts in
// `journey::Session::start`) reads about 1.3, over; linking the picture libraries (SDL_image's
// eight among them) and protobuf as shared libraries again adds about 0.05 each, since every
// library is mapped at the start and searched at each of the driver's symbol lookups.

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Figure.h"

extern char** environ;

namespace {

constexpr int kRounds = 15;
constexpr double kLimit = 1.25;

/// Seconds from starting the program to its first line that holds `mark`.
double secondsToLine(std::vector<std::string> command, std::string_view mark) {
  int pipe[2];
  if (::pipe(pipe) != 0) std::exit(EXIT_FAILURE);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) {
    std::exit(EXIT_FAILURE);
  }
  close(pipe[1]);
  std::FILE* output = fdopen(pipe[0], "r");
  double seconds = -1;
  std::array<char, 4096> line{};
  while (std::fgets(line.data(), line.size(), output)) {
    if (seconds < 0 && std::string_view(line.data()).find(mark) != std::string_view::npos) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  std::fclose(output);
  int status = 0;
  waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  if (seconds < 0) {
    fmt::print(stderr, "{} showed no first frame\n", command[0]);
    std::exit(EXIT_FAILURE);
  }
  return seconds;
}

}  // namespace

int main() {
  std::array<double, kRounds> ratios{};
  for (double& ratio : ratios) {
    const double bare = secondsToLine({"bin/bare-frame"}, "first frame");
    const double game = secondsToLine(
        {"bin/sixfold", "--journey", SIXFOLD_BENCH_FOLDER "/start-up/first-frame.journey"},
        "first-frame");
    ratio = game / bare;
  }
  std::ranges::sort(ratios);
  bench::printFigure("start-up", ratios[kRounds / 2], kLimit);
}
