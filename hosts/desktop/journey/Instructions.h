#pragma once

#include <optional>

/// The instructions that the program runs, counted by callgrind when it runs under it. A count
/// reads the same on an idle machine and on a loaded one, where processor time does not. Where
/// callgrind keeps the threads apart (`--separate-threads=yes`), each reading counts the calling
/// thread's alone.
namespace journey::instructions {

bool areCounted();
/// Under callgrind, counting begins here (again from zero).
void restart();
/// Those run by every thread of the program since the last `restart`, or nothing when the program
/// does not run under callgrind.
std::optional<double> sinceRestart();
/// Ends a stretch of counting, to be read with the next `sinceLastReading`; does nothing when the
/// program does not run under callgrind.
void cut();
/// Those run since the last cut or reading (this one or `sinceRestart`), or since `restart`;
/// nothing when the program does not run under callgrind. Callgrind writes what it counted to a
/// file, which is read after the stretch has ended, so the reading counts none of its own work.
std::optional<double> sinceLastReading();

}  // namespace journey::instructions
