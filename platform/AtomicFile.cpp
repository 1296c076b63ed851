/*
 * Writes to a neighbouring file and renames it over the target, so readers of the path see either
 * the old content or the new.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

bool AtomicFile::replace(const std::string& path, std::string_view content, Readers readers) {
  AtomicFile file(path, readers);
  return file.write(content) && file.commit();
}

AtomicFile::AtomicFile(const std::string& path, Readers readers)
    : m_path(path), m_unfinishedPath(path + std::string(kUnfinishedSuffix)) {
  // A leftover from a crash would keep its old permissions.
  unlink(m_unfinishedPath.c_str());
  const mode_t mode = readers == Readers::OwnerOnly ? 0600 : 0666;
  const int file = open(m_unfinishedPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (file < 0) return;
  m_file.reset(fdopen(file, "wb"));
  if (!m_file) close(file);
}

AtomicFile::~AtomicFile() {
  // `commit` empties `m_file` on success, so a file still held here was never put in place.
  if (m_file) unlink(m_unfinishedPath.c_str());
}

bool AtomicFile::write(std::string_view bytes) {
  if (!m_file) return false;
  return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) == bytes.size();
}

bool AtomicFile::commit() {
  std::FILE* file = m_file.get();
  // Flushing and syncing come before the rename; otherwise a crash could leave the new name on
  // incomplete content.
  if (!file || std::ferror(file) || std::fflush(file) != 0 || fsync(fileno(file)) != 0)
    return false;
  if (std::rename(m_unfinishedPath.c_str(), m_path.c_str()) != 0) return false;
  m_file.reset();
  return true;
}
