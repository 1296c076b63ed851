/*
 * Runs the desktop host with a factory for the game's application delegate.
 */
#include "Classes/app/AppDelegate.h"
#include "hosts/desktop/Desktop.h"

int main(int argc, char** argv) {
  return desktop::run(argc, argv, [] { return std::make_unique<AppDelegate>(); });
}
