/*
 * Keeps the distinct content problems and the functions that empty caches, each list created on
 * first use.
 */
#include "engine/Content.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine::Content {
namespace {

std::vector<std::string>& reportLines() {
  static std::vector<std::string> lines;
  return lines;
}

std::vector<std::function<void()>>& purges() {
  static std::vector<std::function<void()>> functions;
  return functions;
}

}  // namespace

void report(std::string_view path, std::string_view problem) {
  std::string line = fmt::format("{}: {}", path, problem);
  // The whole line is compared, so another problem with the same path is still logged.
  if (std::ranges::find(reportLines(), line) != reportLines().end()) return;
  spdlog::error("content: {}", line);
  reportLines().push_back(std::move(line));
}

const std::vector<std::string>& reports() { return reportLines(); }

void clearReports() { reportLines().clear(); }

void onPurge(std::function<void()> purge) { purges().push_back(std::move(purge)); }

void purgeCaches() {
  // A purge must not call `onPurge`, which could move the list during this loop.
  for (const auto& purge : purges()) purge();
}

}  // namespace engine::Content
