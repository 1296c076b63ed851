#pragma once

#include <optional>

/// The instructions that the program runs, counted by callgrind when it runs under it. A count
/// reads the same on an idle machine and on a loaded one, where processor time does not. Where
/// callgrind keeps the threads apart (`--separate-threads=yes`), each reading counts the calling
/// thread's alone.
namespace journey::instructions {

/// Whose instructions a reading counts.
enum class Threads { All, Calling };

bool areCounted();
/// Plays this program again under callgrind, its threads kept apart or not as `threads` says,
/// unless it runs under it already. To be called before any other thread is started.
void runUnderCallgrind(char** argv, Threads threads);
/// Under callgrind, counting begins here (again from zero). Fails, saying how to run the program,
/// when callgrind keeps the threads apart and `threads` is `All`, or together and it is `Calling`,
/// or writes its counts elsewhere than `callgrind.out.%p` in the working folder: the readings
/// would then hold other work than they say.
void restart(Threads threads = Threads::All);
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
