#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <span>

#include "cscommon/base/Host.h"
#include "cscommon/tables/Catalogue.h"
#include "tools/tablepack/TablePacker.h"

namespace {

void pack(std::string_view stem, const char* output, std::span<char*> inputs) {
  const table::Entry* entry = table::findEntry(stem);
  if (!entry) throw std::runtime_error(fmt::format("no table is called \"{}\"", stem));

  tablepack::TablePacker packer(entry->columns());
  for (const char* input : inputs) {
    const std::optional<std::string> text = cscommon::host().readFile(input);
    if (!text) throw std::runtime_error(fmt::format("{}: cannot be read", input));
    packer.add({input, *text});
  }

  std::ofstream file(output, std::ios::binary);
  file << packer.bytes() << std::flush;
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", output));
}

}  // namespace

int main(int argc, char** argv) {
  const std::span arguments(argv, static_cast<size_t>(argc));
  if (arguments.size() < 4) {
    fmt::print(stderr, "usage: sixfold-tablepack STEM OUTPUT.bin INPUT.csv...\n");
    return EXIT_FAILURE;
  }
  try {
    pack(arguments[1], arguments[2], arguments.subspan(3));
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
