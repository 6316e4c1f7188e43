// The game's command line, shared by the real binary and its tests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/engine.hpp"

namespace rt {

struct Options {
  bool headless = false;
  std::optional<long> frames;
  std::string data_dir;
  std::string save_dir;
  Size display{1280, 720};
  std::string language;  // "" = the system's
  std::optional<std::uint64_t> seed;
  std::string input_file;
  std::map<std::uint64_t, std::string> screenshots;
  std::string dump_path;
  bool help = false;
};

// Parses the command line. On a bad option or value returns false with a
// one-line message in `error`.
bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error);
std::string usage();

// The JSON written by --dump.
std::string dump_json(World& world, const Game& game, const std::vector<int>& sounds_playing);

// Runs the game as the command line asks and returns the exit code.
int run_main(int argc, char** argv, const std::function<std::unique_ptr<Game>()>& make_game);

}  // namespace rt
