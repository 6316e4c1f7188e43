// The engine ties a backend, the assets and the room's world together and runs
// the frame loop.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "rt/backend.hpp"
#include "rt/world.hpp"

namespace rt {

struct GlobalValue {
  std::string name;
  std::variant<double, std::string> value;
};

class Engine;

// The game on top of the runtime: it makes the room and names its game-wide
// variables for the dump.
class Game {
 public:
  virtual ~Game() = default;
  virtual Room make_room(Engine& engine) = 0;
  virtual std::vector<GlobalValue> globals() const { return {}; }
  // Sounds by number that the game adds to the asset table before loading.
  virtual std::vector<SoundInfo> sound_table() const { return {}; }
};

struct EngineConfig {
  std::filesystem::path data_dir;
  std::filesystem::path save_dir;
  std::uint64_t seed = 1;
};

class Engine {
 public:
  Engine(Backend& backend, EngineConfig config);
  ~Engine();

  // Loads "assets.ini" from the data directory, adds the game's sound table
  // with the files and lengths of the build's table of sounds, and hands the
  // sounds to the backend; false with a message on failure.
  bool load_assets(std::string& error, const std::vector<SoundInfo>& sounds = {});
  // Replaces the built-in (unavailable) game services, before start().
  void use_services(GameServices& s) { services_ = &s; }
  // Makes the world from the game's room and launches it.
  void start(Game& game);
  // Runs one frame: input, the frame loop, presenting, pacing. False once the
  // game asked to quit or the window was closed.
  bool step();

  World& world() { return *world_; }
  Assets& assets() { return assets_; }
  Random& rng() { return rng_; }
  GameServices& services() { return *services_; }
  Backend& backend() { return backend_; }
  Game* game() { return game_; }
  const std::filesystem::path& data_dir() const { return config_.data_dir; }
  const std::filesystem::path& save_dir() const { return config_.save_dir; }
  std::filesystem::path save_path(const std::string& file) const { return config_.save_dir / file; }
  std::filesystem::path data_path(const std::string& file) const { return config_.data_dir / file; }
  InputAccumulator& input() { return input_; }
  bool closed() const { return closed_; }

 private:
  Backend& backend_;
  EngineConfig config_;
  Assets assets_;
  Random rng_;
  GameServices offline_;
  GameServices* services_ = &offline_;
  InputAccumulator input_;
  std::unique_ptr<World> world_;
  Game* game_ = nullptr;
  bool closed_ = false;
};

// Reads the asset table into `assets`, loading every image it names through
// the assets' image codec. A table that asks for more than the bounds allow
// (frames of up to 8192 x 8192 pixels, up to 1024 frames, strips of up to
// 2^26 pixels) or names a file outside the data folder is refused with a
// one-line message.
bool load_asset_table(const std::filesystem::path& data_dir, Assets& assets, std::string& error);
// The same for the table's text, its files looked up in `data_dir`.
bool load_asset_table_text(std::string_view text, const std::filesystem::path& data_dir, Assets& assets,
                           std::string& error);

}  // namespace rt
