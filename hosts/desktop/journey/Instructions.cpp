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

#include <filesystem>
#include <fstream>
#include <string>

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
std::string dumpPath(int n) {
  std::string path = fmt::format("callgrind.out.{}.{}", getpid(), n);
  if (std::filesystem::exists(path)) return path;
  return path + "-01";
}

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

void restart() {
  if (!RUNNING_ON_VALGRIND) return;
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
  for (; s_read < s_dumps; ++s_read) {
    std::filesystem::remove(dumpPath(s_read + 1));
  }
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
    const std::string path = dumpPath(s_read + 1);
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
