#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace art {

/// The making of a few files of the content folder.
struct Job {
  /// Where it was asked for, as "file:line".
  std::string place;
  std::vector<std::string> outputs;
  /// Changes whenever the outputs would.
  std::string recipe;
  /// The bytes of each output, in order. It runs on any thread.
  std::function<std::vector<std::string>()> make;
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace art
