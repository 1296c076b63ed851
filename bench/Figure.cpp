/*
 * Measures work in seconds or in instructions and prints the result against a limit. For times,
 * `timed` runs the work through the benchmark library and reads the median back from
 * `MedianReporter`. Instruction counts come from callgrind, so `runUnderCallgrind` has to come
 * before `instructionsPerCall`.
 */
#include "bench/Figure.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "hosts/desktop/journey/Instructions.h"

namespace bench {
namespace {

constexpr int kRepetitions = 7;
constexpr double kSecondsPerRepetition = 0.1;

class MedianReporter : public benchmark::BenchmarkReporter {
 public:
  // False would keep the benchmarks from running.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The single repetitions and the other aggregates, such as the mean, arrive here too.
      if (run.aggregate_name != "median") continue;
      // Per iteration, in the unit that `timed` registers, which is seconds.
      seconds = run.GetAdjustedRealTime();
      threadSeconds = run.GetAdjustedCPUTime();
    }
  }

  double seconds = 0;
  double threadSeconds = 0;
};

}  // namespace

void printFigure(std::string_view name, double measured, double limit) {
  // A reading equal to the limit is still ok.
  fmt::print("{} {:.4g} {} {}\n", name, measured, limit, measured <= limit ? "ok" : "over");
}

namespace {

struct Times {
  double seconds;
  double threadSeconds;
};

Times timed(const std::function<void()>& work) {
  benchmark::RegisterBenchmark("work",
                               [&work](benchmark::State& state) {
                                 while (state.KeepRunning()) work();
                               })
      ->Unit(benchmark::kSecond)
      ->MinTime(kSecondsPerRepetition)
      ->Repetitions(kRepetitions);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Without this the next call would run this work again, through a reference that may no longer
  // hold.
  benchmark::ClearRegisteredBenchmarks();
  return {reporter.seconds, reporter.threadSeconds};
}

}  // namespace

double secondsPerCall(const std::function<void()>& work) { return timed(work).seconds; }

double threadSecondsPerCall(const std::function<void()>& work) { return timed(work).threadSeconds; }

void runUnderCallgrind(char** argv, Counted counted) {
  using journey::instructions::Threads;
  journey::instructions::runUnderCallgrind(
      argv, counted == Counted::CallingThread ? Threads::Calling : Threads::All);
}

double instructionsPerCall(const std::function<void()>& work, int calls) {
  // Leaves out whatever ran before, such as setting up.
  journey::instructions::restart();
  for (int i = 0; i < calls; ++i) work();
  const auto count = journey::instructions::sinceRestart();
  // Without a reading the program fails rather than print a false figure.
  if (!count) std::exit(EXIT_FAILURE);
  // `calls` must be above 0: 6,000,000 instructions over 30 calls give 200,000.
  return *count / calls;
}

}  // namespace bench
