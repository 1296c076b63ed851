/*
 * Keeps the bytes of each key in a file whose name is made from the key.
 */
#include "sandbox/world/Store.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "cscommon/base/Host.h"

namespace sandbox {

Store::Store(std::string folder) : m_folder(std::move(folder)) {
  std::filesystem::create_directories(m_folder);
}

std::optional<std::string> Store::read(std::string_view key) const {
  return cscommon::host().readFile(pathOf(key));
}

void Store::write(std::string_view key, std::string_view bytes) { replaceFile(pathOf(key), bytes); }

std::string Store::pathOf(std::string_view key) const {
  std::string path = m_folder + '/';
  for (const unsigned char byte : key) {
    // Other bytes become a percent sign and two hex digits, so "a/b" is stored as "a%2fb" and
    // cannot name another folder. The percent sign is escaped too, which keeps the names of
    // different keys apart.
    const bool isPlain = std::isalnum(byte) || byte == '-';
    path += isPlain ? std::string(1, byte) : fmt::format("%{:02x}", byte);
  }
  return path;
}

void replaceFile(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const std::string draft = path + ".new";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  file.close();
  // Checked after closing, so that a failed last flush counts too; the old file is still untouched
  // then.
  if (!file) throw std::runtime_error("cannot write " + path);
  std::filesystem::rename(draft, path);
}

}  // namespace sandbox
