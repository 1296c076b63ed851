#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct BuildResult {
  int written = 0;
  int removed = 0;
  /// As "file:line: what". Each costs only its own outputs.
  std::vector<std::string> problems;
};

/// Brings `output` up to date with `source`/files, which is copied, and `source`/pictures/*.txt.
/// A ledger beside `output` remembers what was made and from what; files it never made are left
/// alone. A new `toolVersion` makes everything again.
BuildResult build(const std::filesystem::path& source, const std::filesystem::path& output,
                  const std::string& toolVersion);

}  // namespace art
