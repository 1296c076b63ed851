// sixfold-art SOURCE OUTPUT: builds the sample world's files and pictures (docs/pictures.md).

#include <fmt/core.h>

#include "tools/art/Builder.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "usage: sixfold-art SOURCE OUTPUT\n");
    return 2;
  }
  // On Linux this link leads to the running program, so the stamp handed to the build changes when
  // the tool is linked again.
  const auto linked = std::filesystem::last_write_time("/proc/self/exe").time_since_epoch();
  const art::BuildResult result = art::build(argv[1], argv[2], std::to_string(linked.count()));
  for (const std::string& problem : result.problems) fmt::print(stderr, "{}\n", problem);
  if (result.written + result.removed > 0) {
    fmt::print("{} files written, {} removed\n", result.written, result.removed);
  }
  // Problems give status 1 even if files were written; 2 is kept for wrong usage.
  return result.problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "sixfold-art: {}\n", error.what());
  return 1;
}
