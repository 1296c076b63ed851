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

}  // namespace bench
