// Writes the message wrappers and the synced values from the protocol's schema.

#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/wrappergen/Output.h"
#include "tools/wrappergen/Schema.h"

namespace {

/// An unchanged file keeps its date, so that what includes it is not compiled again.
void writeIfChanged(const std::string& path, const std::string& text) {
  std::ifstream old(path, std::ios::binary);
  if (old && std::string(std::istreambuf_iterator<char>(old), {}) == text) return;

  std::ofstream file(path, std::ios::binary);
  if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: wrappergen DESCRIPTOR_SET SIDE_LIST OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    const wrappergen::Schema schema = wrappergen::readSchema(argv[1], argv[2]);
    for (const auto& [name, text] : wrappergen::generateFiles(schema)) {
      writeIfChanged(fmt::format("{}/{}", argv[3], name), text);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "wrappergen: {}\n", error.what());
    return 1;
  }
  return 0;
}
