/*
 * Downloads the planned files in turn and reports progress to a listener. `processRequest` walks
 * the files, `fetch` downloads one and appends its line to the local list, and `downloadProgress`
 * adds the bytes of the running file to those of the finished ones.
 */
#include "Classes/net/ResourceUpdate.h"

#include <algorithm>
#include <fstream>

#include "Classes/framework/Log.h"

namespace {

struct Unit {
  int64_t from;
  int64_t size;
  char letter;
};

// Tried from the largest down, so the order matters. T starts at exactly its unit, but G and M
// start one byte above theirs: 1048576 bytes still show as "1048.58K", and 1000 bytes show without
// a letter.
constexpr Unit kUnits[] = {{1LL << 40, 1LL << 40, 'T'},
                           {(1LL << 30) + 1, 1LL << 30, 'G'},
                           {(1LL << 20) + 1, 1LL << 20, 'M'},
                           {1001, 1000, 'K'}};

/// The panel takes 0 for "nothing to download".
constexpr float kMinPercent = 0.1f;

}  // namespace

std::string FormatFlux(int64_t bytes) {
  const auto amount = static_cast<double>(bytes);
  for (const Unit& unit : kUnits) {
    if (bytes >= unit.from) return fmt::format("{:6.2f}{}", amount / unit.size, unit.letter);
  }
  return fmt::format(" {:6.2f}", amount);
}

ResourceUpdate::ResourceUpdate(std::string folder, std::string baseUrl,
                               const ResourceList::ByName& files, UpdateListener& listener)
    : m_folder(std::move(folder)), m_baseUrl(std::move(baseUrl)), m_listener(listener) {
  for (const auto& [name, file] : files) {
    m_files.push_back(file);
    m_totalBytes += file.size;
  }
  // With the version list last, `anyFailed` already covers all other files when its turn comes.
  // The rest keep their order.
  std::ranges::stable_partition(
      m_files, [](const ResT& file) { return !ResourceList::isTheListItself(file.name); });
}

void ResourceUpdate::processRequest(const std::stop_token& stop) {
  m_http.initialize();
  bool anyFailed = false;
  for (size_t left = m_files.size(); const ResT& file : m_files) {
    Log::debug("{}", left--);
    // The server's list would claim the files that failed.
    if (anyFailed && ResourceList::isTheListItself(file.name)) continue;
    if (!fetch(file)) {
      Log::debug("download failed: {}", file.name);
      anyFailed = true;
    }
    if (stop.stop_requested()) return;
  }
  m_listener.updatedVersion();
}

bool ResourceUpdate::endsWithBreak(const std::string& path) {
  // Opened at the end, so that `tellg` gives the file's size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file || file.tellg() <= 0) return true;
  file.seekg(-1, std::ios::end);
  return file.get() == '\n';
}

bool ResourceUpdate::fetch(const ResT& file) {
  const auto onProgress = [this](int64_t received) { downloadProgress(received); };
  if (!m_http.doDownload(m_folder, m_baseUrl, file, onProgress)) return false;
  // Counts the size from the list, not the bytes received, so that finished files add up to
  // `m_totalBytes`.
  m_downloadedBytes += file.size;

  const std::string listPath = m_folder + std::string(ResourceList::kFileName);
  // The server's list, which has just replaced ours, may lack its last line break; the entry must
  // not run on from that line, nor leave an empty one after it.
  const bool needsBreak = ResourceList::isTheListItself(file.name) && !endsWithBreak(listPath);
  std::ofstream list(listPath, std::ios::app);
  if (needsBreak) list << "\r\n";
  // Entered right after each download, so a stop between two files loses no record of those that
  // arrived.
  list << file.line;
  return true;
}

void ResourceUpdate::downloadProgress(int64_t receivedOfCurrentFile) {
  const int64_t done = m_downloadedBytes + receivedOfCurrentFile;
  // With 500 of 2000 bytes done this gives 25, and the label reads " 500.00/  2.00K 25.0%". The
  // upper bound holds when more bytes arrive than the list promised.
  const float percent =
      std::clamp(static_cast<float>(100.0 * done / m_totalBytes), kMinPercent, 100.0f);
  m_listener.setUpdateProgress(percent);
  m_listener.setUpdateLabel(
      fmt::format("{}/{} {:.1f}%", FormatFlux(done), FormatFlux(m_totalBytes), percent));
}
