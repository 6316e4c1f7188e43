// Drives the game headless in tests: scripted touches, frame stepping, and
// access to the audio log, the save files and the last frame's draw list.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "headless/headless.hpp"
#include "rt/engine.hpp"
#include "rt/ini.hpp"

namespace rt::headless {

struct HarnessConfig {
  Size display{1280, 720};
  std::string language = "en";
  std::uint64_t seed = 7;
  std::filesystem::path save_dir;  // a fresh temporary directory when empty
  std::filesystem::path data_dir;  // the game's data directory when empty
};

class Files {
 public:
  explicit Files(std::filesystem::path dir) : dir_(std::move(dir)) {}
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path path(const std::string& name) const { return dir_ / name; }
  void write_ini(const std::string& file, const std::string& section, const std::string& key, double v) const;
  double ini_real(const std::string& file, const std::string& section, const std::string& key, double fallback) const;
  bool exists(const std::string& file) const;
  std::string read(const std::string& file) const;

 private:
  std::filesystem::path dir_;
};

class Harness {
 public:
  explicit Harness(HarnessConfig cfg = {});
  ~Harness();

  // Loads the assets; the game then starts with launch().
  bool load(std::string* error = nullptr, const std::vector<SoundInfo>& sounds = {});
  // Loads the assets with the game's sound table and launches the game.
  bool start(Game& game, std::string* error = nullptr);
  void launch(Game& game);

  // Input helpers apply to the next frame run and return its room frame.
  int tap(double x, double y);     // down and up within that frame
  int press(double x, double y);   // down, stays held
  int hold() { return press(last_x_, last_y_); }
  int move(double x, double y);
  int release();
  int back();
  int suspend();
  int resume();

  void run(int frames);
  // Runs until cond() holds after a frame; returns the room frame after which
  // it first held, or -1 when it did not within max frames.
  int run_until(const std::function<bool()>& cond, int max_frames);

  World& world() { return engine_->world(); }
  Engine& engine() { return *engine_; }
  HeadlessBackend& backend() { return *backend_; }
  SimAudio& audio() { return backend_->sim_audio(); }
  Files& files() { return *files_; }
  const DrawList& draws() { return engine_->world().draws(); }
  bool screenshot(const std::filesystem::path& png);

 private:
  int queue(const InputEvent& e);
  HarnessConfig cfg_;
  std::filesystem::path temp_dir_;
  std::unique_ptr<HeadlessBackend> backend_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Files> files_;
  double last_x_ = 0, last_y_ = 0;
};

}  // namespace rt::headless
