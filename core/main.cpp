/*
 * Passes the command line and a game factory to rt::run_main.
 */
#include "core/game.hpp"
#include "cli/cli.hpp"

int main(int argc, char** argv) {
  return rt::run_main(argc, argv, [] { return std::make_unique<game::Game>(); });
}
