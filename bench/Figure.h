#pragma once

#include <functional>
#include <string_view>

namespace bench {

/// Prints the line `NAME MEASURED LIMIT ok` or `NAME MEASURED LIMIT over`.
void printFigure(std::string_view name, double measured, double limit);

/// The median of the seconds that one call of `work` takes, over several timed repetitions.
double secondsPerCall(const std::function<void()>& work);
/// The same in this thread's processor time, which other threads and programs do not lengthen.
double threadSecondsPerCall(const std::function<void()>& work);

/// Which threads' instructions a reading counts.
enum class Counted { AllThreads, CallingThread };
/// Plays this program again under callgrind, unless it runs under it already. To be called first
/// in `main`, by a benchmark whose figures are instructions.
void runUnderCallgrind(char** argv, Counted counted = Counted::AllThreads);
/// The instructions that one call of `work` runs, over `calls` calls.
double instructionsPerCall(const std::function<void()>& work, int calls);

}  // namespace bench
