#include "engine/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

struct Folders {
  std::mutex lock;
  std::vector<std::string> roots{"."};
  std::vector<std::string> searchPaths{""};
  std::string writable = "./";
};

Folders& folders() {
  static Folders instance;
  return instance;
}

std::string withSlash(std::string_view folder) {
  std::string path(folder);
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path;
}

/// `part` under `base`, as paths join: an absolute part replaces all before it. Plain text, since
/// a name is looked up under every search path and root.
std::string joined(std::string_view base, std::string_view part) {
  if (part.starts_with('/') || base.empty()) return std::string(part);
  std::string path(base);
  if (!path.ends_with('/')) path += '/';
  return path += part;
}

/// The size of a regular file; none for anything else.
std::optional<size_t> regularFileSize(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<size_t>(status.st_size);
}

struct Found {
  std::string path;
  size_t size = 0;
};

std::optional<Found> find(std::string_view name) {
  const std::lock_guard guard(folders().lock);
  std::string tried;
  for (const std::string& searchPath : folders().searchPaths) {
    for (const std::string& root : folders().roots) {
      std::string path = joined(joined(root, searchPath), name);
      // An absolute search path or name is the same path under every root.
      if (path == tried) continue;
      if (const auto size = regularFileSize(path)) return Found{std::move(path), *size};
      tried = std::move(path);
    }
  }
  return std::nullopt;
}

}  // namespace

void setContentRoots(std::vector<std::string> roots) {
  const std::lock_guard guard(folders().lock);
  folders().roots = std::move(roots);
}

void setWritablePath(std::string_view folder) {
  // Absolute, so that it stays itself when it is made a search path.
  std::error_code error;
  const fs::path absolute = fs::absolute(folder, error);
  const std::lock_guard guard(folders().lock);
  folders().writable = withSlash(error ? folder : absolute.native());
}

std::string writablePath() {
  const std::lock_guard guard(folders().lock);
  return folders().writable;
}

std::vector<std::string> searchPaths() {
  const std::lock_guard guard(folders().lock);
  return folders().searchPaths;
}

void setSearchPaths(const std::vector<std::string>& paths) {
  std::vector<std::string> distinct;
  for (const std::string& given : paths) {
    std::string path = withSlash(given);
    if (std::ranges::find(distinct, path) == distinct.end()) distinct.push_back(std::move(path));
  }
  const std::lock_guard guard(folders().lock);
  folders().searchPaths = std::move(distinct);
}

void appendSearchPath(std::string_view path) {
  auto paths = searchPaths();
  paths.emplace_back(path);
  setSearchPaths(paths);
}

void prependSearchPath(std::string_view path) {
  auto paths = searchPaths();
  paths.emplace(paths.begin(), path);
  setSearchPaths(paths);
}

std::optional<std::string> resolve(std::string_view name) {
  auto found = find(name);
  return found ? std::optional(std::move(found->path)) : std::nullopt;
}

std::optional<std::string> read(std::string_view name) {
  const auto found = find(name);
  if (!found) return std::nullopt;
  std::string bytes(found->size, '\0');
  std::ifstream file(found->path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(found->size))) return std::nullopt;
  return bytes;
}

std::string beside(std::string_view file, std::string_view relative) {
  return (fs::path(file).parent_path() / relative).lexically_normal().string();
}

}  // namespace engine::Files
