#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <utility>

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

bool isRegularFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// Calls `attempt` with each path that a name may have, in order, until it returns true.
template <class Attempt>
void tryEachPath(std::string_view name, const Attempt& attempt) {
  const std::lock_guard guard(folders().lock);
  std::string tried;
  for (const std::string& searchPath : folders().searchPaths) {
    for (const std::string& root : folders().roots) {
      std::string path = joined(joined(root, searchPath), name);
      // An absolute search path or name is the same path under every root.
      if (path == tried) continue;
      if (attempt(path)) return;
      tried = std::move(path);
    }
  }
}

std::optional<std::string> find(std::string_view name) {
  std::optional<std::string> found;
  tryEachPath(name, [&found](const std::string& path) {
    if (isRegularFile(path)) found = path;
    return found.has_value();
  });
  return found;
}

/// A file descriptor, closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
  }
  ~Descriptor() {
    if (m_descriptor >= 0) ::close(m_descriptor);
  }
  int get() const { return m_descriptor; }

 private:
  int m_descriptor = -1;
};

/// The bytes of a file that is open, as many as it holds.
std::optional<std::string> readAll(const Descriptor& file, size_t size) {
  std::string bytes(size, '\0');
  for (size_t given = 0; given < bytes.size();) {
    const ssize_t count = ::read(file.get(), bytes.data() + given, bytes.size() - given);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return std::nullopt;
    given += static_cast<size_t>(count);
  }
  return bytes;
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

std::optional<std::string> resolve(std::string_view name) { return find(name); }

std::optional<std::string> read(std::string_view name) {
  // Each path is opened rather than looked up first: a missing one costs the same either way, and
  // the one found is not looked up twice.
  Descriptor found;
  size_t size = 0;
  tryEachPath(name, [&](const std::string& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // As a lookup would: what is not there is passed over, a file that cannot be read ends it.
    if (file.get() < 0) return errno != ENOENT && isRegularFile(path);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    found = std::move(file);
    size = static_cast<size_t>(status.st_size);
    return true;
  });
  if (found.get() < 0) return std::nullopt;
  return readAll(found, size);
}

std::string beside(std::string_view file, std::string_view relative) {
  return (fs::path(file).parent_path() / relative).lexically_normal().string();
}

}  // namespace engine::Files
