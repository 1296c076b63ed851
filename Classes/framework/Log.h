#pragma once

#include <fmt/core.h>

#include <string_view>

/// Somewhere on screen that shows log lines.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void pushLog(std::string_view text) = 0;
};

/// The developers' log. Never hand it a password, a session id or the content of a message.
namespace Log {

enum class Level { Debug, Info, Error };

/// Whether the console shows debug lines. They are off by default.
void setVerbose(bool verbose);

/// Where lines above the debug level are shown besides the console; null for nowhere.
void setSink(LogSink* sink);

/// Formats the line only if something will show it.
void doLog(Level level, fmt::string_view format, fmt::format_args args);

/// A console line. Unlike the other two it may be written from any thread.
template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  doLog(Level::Debug, format, fmt::make_format_args(args...));
}

/// A step of the start-up or of a connection.
template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  doLog(Level::Info, format, fmt::make_format_args(args...));
}

template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  doLog(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
