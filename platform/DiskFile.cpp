/*
 * Reads a file in one go into a string sized beforehand; a missing file or a short read gives
 * nothing.
 */
#include "platform/DiskFile.h"

#include <filesystem>
#include <fstream>

std::optional<std::string> readDiskFile(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    return std::nullopt;
  }
  return bytes;
}
