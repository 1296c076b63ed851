/*
 * Reads its settings from the command line, starts the server, announces its ports, then answers
 * each input line with one result until the input ends.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "sandbox/server/Server.h"

// The try spans the whole body, so an exception from starting the server or from a command ends in
// the message and failure code below.
int main(int argc, char** argv) try {
  sandbox::Settings settings;
  CLI::App options(
      "Stands in for Sixfold's login, game and web servers on free loopback ports. It reads "
      "commands from its input, and stops when that ends.");
  options
      .add_option("--home", settings.home, "Where it keeps its players and writes its endpoints")
      ->required();
  options
      .add_option("--content", settings.content, "The folders with the tables, winning one first")
      ->required();
  options.add_option("--stepped-from", settings.steppedFrom,
                     "Let the commands move the clock, from this many seconds since 1970");
  // On a parse error or a help request this macro returns from main, so no server starts.
  CLI11_PARSE(options, argc, argv);

  sandbox::Server server(settings);
  // std::endl flushes, so a program reading through a pipe sees the ports at once.
  std::cout << "ok ready: login " << server.loginPort() << ", game " << server.gamePort()
            << " and web " << server.webPort() << " on 127.0.0.1" << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << server.execute(line) << std::endl;
  }
} catch (const std::exception& error) {
  std::cerr << "sixfold-sandbox: " << error.what() << '\n';
  return EXIT_FAILURE;
}
