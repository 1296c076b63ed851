#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// The command line, with its defaults filled in.
struct Options {
  /// An exit code when the program has nothing more to do; the help or the error is printed.
  std::optional<int> parse(int argc, char** argv);

  std::string player = "newcomer";
  /// Empty for a journey that is to get a fresh one.
  std::string home;
  /// The winning folder first; the sample world is the last.
  std::vector<std::string> content;
  bool remote = false;
  bool verbose = false;

  std::string journey;
  std::string shots;
  std::string sharedJourneys;
  std::string sandboxProgram;
};

}  // namespace desktop
