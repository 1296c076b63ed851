#include "hosts/desktop/journey/Instructions.h"

#include <fmt/core.h>
#include <unistd.h>

// The game builds without valgrind's headers too (./play does not install them); it then counts
// nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace journey::instructions {
namespace {

/// Callgrind numbers its dumps from 1 in the file named after the process.
int s_dumps = 0;
/// The dumps read so far, from the first.
int s_read = 0;
/// A dump counts from the dump before it, so the readings since the restart add up.
double s_dumped = 0;

/// The file of the nth dump in the working folder. Where callgrind keeps the threads apart, a dump
/// holds the dumping thread's count alone, in a file named after it too.
std::string dumpPath(int n, Threads threads) {
  const std::string path = fmt::format("callgrind.out.{}.{}", getpid(), n);
  return threads == Threads::All ? path : path + "-01";
}

/// How callgrind was told to count: read from the name of the file of a dump made to find out.
/// Nothing when it writes its counts elsewhere.
std::optional<Threads> threadsCounted() {
  CALLGRIND_DUMP_STATS_AT("setting");
  const int probe = ++s_dumps;
  s_read = probe;
  for (const Threads threads : {Threads::All, Threads::Calling}) {
    if (std::filesystem::remove(dumpPath(probe, threads))) return threads;
  }
  return std::nullopt;
}

void expectThreads(Threads threads) {
  const auto counted = threadsCounted();
  if (counted == threads) return;
  const std::string why =
      !counted ? "callgrind writes its counts elsewhere than callgrind.out.%p in the working folder"
      : threads == Threads::Calling
          ? "these counts are of the game's thread alone, which needs callgrind's "
            "--separate-threads=yes"
          : "these counts are of every thread, which callgrind's --separate-threads=yes keeps "
            "apart";
  throw std::runtime_error(why +
                           ": start the program without valgrind, and it plays itself under "
                           "callgrind, set up as its figures need");
}

/// What the readings since the restart count.
Threads s_threads = Threads::All;

/// The `summary:` line of a dump that callgrind has written in the working folder.
std::optional<double> summaryOf(const std::string& path) {
  std::ifstream dump(path);
  for (std::string line; std::getline(dump, line);) {
    if (line.starts_with("summary:")) return std::stod(line.substr(line.find(':') + 1));
  }
  return std::nullopt;
}

}  // namespace

bool areCounted() { return RUNNING_ON_VALGRIND != 0; }

void runUnderCallgrind(char** argv, Threads threads) {
  if (areCounted()) return;
  // Callgrind runs one thread at a time. Taking turns in order lets a woken thread run as soon as
  // the running one has had its turn, as it would beside it, rather than whenever the system hands
  // it the lock: a decoding worker then keeps up with the game's thread the same way in every run.
  std::vector<std::string> words{"valgrind", "--tool=callgrind", "--fair-sched=yes",
                                 "--instr-atstart=no", "--callgrind-out-file=callgrind.out.%p"};
  if (threads == Threads::Calling) words.emplace_back("--separate-threads=yes");
  for (char** word = argv; *word; ++word) words.emplace_back(*word);
  std::vector<char*> command;
  for (std::string& word : words) command.push_back(word.data());
  command.push_back(nullptr);
  execvp(command[0], command.data());
  std::perror("valgrind");
  std::exit(EXIT_FAILURE);
}

void restart(Threads threads) {
  if (!RUNNING_ON_VALGRIND) return;
  CALLGRIND_START_INSTRUMENTATION;
  for (; s_read < s_dumps; ++s_read) {
    std::filesystem::remove(dumpPath(s_read + 1, s_threads));
  }
  expectThreads(threads);
  s_threads = threads;
  CALLGRIND_ZERO_STATS;
  s_dumped = 0;
}

void cut() {
  if (!RUNNING_ON_VALGRIND) return;
  CALLGRIND_DUMP_STATS_AT("figure");
  ++s_dumps;
}

std::optional<double> sinceLastReading() {
  if (!RUNNING_ON_VALGRIND) return std::nullopt;
  CALLGRIND_DUMP_STATS_AT("figure");
  const int last = ++s_dumps;
  std::optional<double> count;
  for (; s_read < last; ++s_read) {
    const std::string path = dumpPath(s_read + 1, s_threads);
    count = summaryOf(path);
    std::filesystem::remove(path);
    if (!count) return std::nullopt;
    s_dumped += *count;
  }
  return count;
}

std::optional<double> sinceRestart() {
  if (!sinceLastReading()) return std::nullopt;
  return s_dumped;
}

}  // namespace journey::instructions
