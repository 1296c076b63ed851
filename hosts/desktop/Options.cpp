/*
 * Turns the command line into Options: CLI11 writes straight into the fields, and gaps are then
 * filled from the program's location and the environment. The filling has to follow the parsing,
 * because the defaults for the home and the shots depend on the journey.
 */
#include "hosts/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <filesystem>

namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path userDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset.
  if (data && *data) return data;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

std::optional<int> Options::parse(int argc, char** argv) {
  CLI::App app("Plays Sixfold, against a sandbox server of its own unless told otherwise.");
  app.add_option("--player", player,
                 "Who logs in: newcomer (the default), veteran, hoarder, or a new name");
  app.add_option("--home", home,
                 "The writable folder (~/.local/share/sixfold; a journey gets a fresh one)");
  app.add_option("--content", content, "A folder whose files win over the sample world's")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--remote", remote,
               "No sandbox: use the servers in --content's data/gameserver.json")
      ->needs("--content");
  app.add_option("--journey", journey, "Play this journey off-screen; exit with 0 only if it held")
      ->check(CLI::ExistingFile);
  app.add_option("--shots", shots, "Where the journey's screenshots go")->needs("--journey");
  app.add_flag("--verbose", verbose, "Print the debug log");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }

  // The link names the running program, so the folders are found from any working directory. For
  // /b/bin/sixfold, programs is /b/bin and build is /b.
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path build = programs.parent_path();
  sandboxProgram = programs / "sixfold-sandbox";
  sharedJourneys = SIXFOLD_JOURNEYS;
  content.push_back(build / "content");
  // The stem drops folder and extension: the shots of tests/login.txt go to shots/login.
  if (shots.empty()) shots = build / "shots" / fs::path(journey).stem();
  if (home.empty() && journey.empty()) home = userDataFolder() / "sixfold";
  return std::nullopt;
}

}  // namespace desktop
