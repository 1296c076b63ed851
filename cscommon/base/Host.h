#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cscommon {

/// What the shared code needs from the program it runs in. The defaults suit a server or a tool;
/// the client replaces them at start-up.
struct Host {
  /// The whole file, or nothing when it cannot be read. By default the path is the file system's.
  std::function<std::optional<std::string>(const std::string& path)> readFile;
  /// An error that a person must see. By default it is logged.
  std::function<void(std::string_view text, std::string_view title)> showError;
  /// An error for the log. By default it goes to standard error.
  std::function<void(std::string_view text)> logError;
  /// A line of the debug log. By default it is dropped.
  std::function<void(std::string_view text)> logDebug;
  /// Seconds since 1970.
  std::function<int64_t()> now;
};

Host& host();

}  // namespace cscommon
