/*
 * Sends each formatted line to the console through spdlog and, above the debug level, to the sink
 * as well.
 */
#include "Classes/framework/Log.h"

#include <spdlog/spdlog.h>

namespace Log {
namespace {

LogSink* g_sink = nullptr;

spdlog::level::level_enum consoleLevel(Level level) {
  switch (level) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Error: break;
  }
  return spdlog::level::err;
}

}  // namespace

void setVerbose(bool verbose) {
  spdlog::set_level(consoleLevel(verbose ? Level::Debug : Level::Info));
}

void setSink(LogSink* sink) { g_sink = sink; }

void doLog(Level level, fmt::string_view format, fmt::format_args args) {
  // Debug lines stop at the level test and never read g_sink, which no lock guards; that is what
  // lets other threads write them.
  const bool onScreen = level != Level::Debug && g_sink;
  if (!onScreen && !spdlog::should_log(consoleLevel(level))) return;

  const std::string line = fmt::vformat(format, args);
  spdlog::log(consoleLevel(level), line);
  if (onScreen) g_sink->pushLog(line);
}

}  // namespace Log
