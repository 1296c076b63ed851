// start-up: the instructions that starting the game takes, from its start to its first frame of
// the login screen and its end, over those of a bare SDL and OpenGL ES program (bare-frame) to its
// first frame of one picture and its end. Both are counted by callgrind, every thread of them and
// of the programs they start, which holds on a loaded machine where their times do not.
//
// The game's start includes that of the sandbox, which it talks to in a journey. Against a bare
// program that only clears the window it would read higher: the software driver compiles the
// shader to machine code at the first draw and its threads fill their first tiles, which a program
// that shows any picture pays for too.

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Figure.h"

extern char** environ;

namespace {

/// The excess over the bare program (0.35) and nearly half again: twice would let through decoding
/// before the first frame the pictures that it does not show (1.64).
constexpr double kLimit = 1.5;

/// The sum of the instructions in callgrind's files in `folder`, one for each process.
double countedIn(const std::filesystem::path& folder) {
  double instructions = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    std::ifstream dump(file.path());
    for (std::string line; std::getline(dump, line);) {
      if (line.starts_with("totals:")) instructions += std::stod(line.substr(line.find(':') + 1));
    }
  }
  return instructions;
}

/// The instructions that the program and the programs it started ran, from its start to its end,
/// once it has printed a line that holds `mark`.
double instructionsOf(std::vector<std::string> command, std::string_view mark) {
  std::string folder = (std::filesystem::temp_directory_path() / "bench-start-up-XXXXXX").string();
  if (!mkdtemp(folder.data())) std::exit(EXIT_FAILURE);
  std::vector<std::string> words{"valgrind", "--tool=callgrind", "--trace-children=yes",
                                 "--log-file=/dev/null", "--callgrind-out-file=" + folder + "/%p"};
  words.insert(words.end(), command.begin(), command.end());

  int pipe[2];
  if (::pipe(pipe) != 0) std::exit(EXIT_FAILURE);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) {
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
  waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  const double instructions = countedIn(folder);
  std::filesystem::remove_all(folder);
  if (!marked || instructions == 0) {
    fmt::print(stderr, "{} showed no first frame\n", command[0]);
    std::exit(EXIT_FAILURE);
  }
  return instructions;
}

}  // namespace

int main() {
  // A count does not swing from one start to the next, so one of each is enough.
  const double bare = instructionsOf({"bin/bare-frame"}, "first frame");
  const double game = instructionsOf(
      {"bin/sixfold", "--journey", SIXFOLD_BENCH_FOLDER "/start-up/first-frame.journey"},
      "first-frame");
  bench::printFigure("start-up", game / bare, kLimit);
}
