/*
 * Keeps the one set of callbacks that shared code calls through, built with its defaults on the
 * first call of `host()`.
 */
#include "cscommon/base/Host.h"

#include <fmt/core.h>

#include <ctime>
#include <filesystem>
#include <fstream>

namespace cscommon {
namespace {

std::optional<std::string> readFromFileSystem(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // A read that ends short of the measured size gives nothing rather than a text padded with
  // zeros.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace

Host& host() {
  static Host instance{
      .readFile = readFromFileSystem,
      .showError = [](std::string_view text, std::string_view) { host().logError(text); },
      .logError = [](std::string_view text) { fmt::print(stderr, "{}\n", text); },
      .logDebug = [](std::string_view) {},
      .now = [] { return static_cast<int64_t>(std::time(nullptr)); },
  };
  return instance;
}

}  // namespace cscommon
