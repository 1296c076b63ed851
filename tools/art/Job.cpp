/*
 * Moves whole files to and from strings in binary mode, so that no byte is translated.
 */
#include "tools/art/Job.h"

#include <fstream>

#include "tools/art/Clause.h"

namespace art {

std::string readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Mistake("cannot read " + file.string());
  std::string bytes(std::filesystem::file_size(file), '\0');
  stream.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing here brings a late write error into the test; the destructor would swallow it.
  if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) {
    throw Mistake("cannot write " + file.string());
  }
}

}  // namespace art
